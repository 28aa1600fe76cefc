// The special characters of one batch line (after percent expansion): carriage
// returns, quotes, carets, the leading '@' and the operators, walked by character in
// the code page in force.
#pragma once

#include <cstddef>
#include <functional>

#include "codepage.h"

struct TParsedLine {
  AnsiString Text;             // from the command on: carets gone, quotes kept
  std::size_t CommandEnd = 0;  // where the command's name ends in Text
  bool Hidden = false;         // a leading '@': not echoed
  AnsiString Operator;         // the first operator or block outside quotes, if any
};

// Supplies the next line (percent expansion done) when a caret ends this one.
using TNextLine = std::function<bool(AnsiString& line)>;

// Blanks, tab, ';', ',' and '=' separate the command's name from what follows.
bool IsTokenDelimiter(char c);

TParsedLine ParseLine(const AnsiString& line, const TNextLine& nextLine);
