/*
 * Cuts the text of a form resource into tokens on demand, holding one current token at a time.
 * Next skips blanks, looks at the first character and hands strings and numbers to their scanners,
 * which move the shared position FPos and leave the value in FString, FInteger or FFloat. A later
 * scan overwrites those values, so a caller takes them before it calls Next again. Binary data
 * goes round the tokens: ReadBinary works on the raw characters from FPos. A malformed token ends
 * in a TFormSyntaxError with the line the scan had reached.
 */
#include "streaming_parser.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsIdentStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The size of the code point picks the length. For 0x20AC the third branch gives 0xE0 | 2, 0x80 |
// 2 and 0x80 | 0x2C, which are the bytes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsHighSurrogate(long long u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(long long u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

TFormParser::TFormParser(std::string_view Text) : FText(Text) {
  // A byte-order mark in front of UTF-8 text is not part of it.
  if (FText.substr(0, 3) == "\xEF\xBB\xBF") FPos = 3;
}

bool TFormParser::IsIdent(std::string_view Word) const {
  if (FToken != tokIdent || FEnd - FStart != Word.size()) return false;
  for (std::size_t i = 0; i < Word.size(); ++i) {
    char a = FText[FStart + i], b = Word[i];
    // Only ASCII letters are folded, so matching a keyword does not depend on the locale.
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
    if (a != b) return false;
  }
  return true;
}

void TFormParser::Fail(const char* Message) const { throw TFormSyntaxError{Message, FLine}; }

void TFormParser::SkipBlanks() {
  while (FPos < FText.size()) {
    const char c = FText[FPos];
    if (c == '\n') ++FLine;
    else if (c != ' ' && c != '\t' && c != '\r' && c != '\f') break;
    ++FPos;
  }
}

void TFormParser::Next() {
  SkipBlanks();
  FStart = FPos;
  // Taken before the scan, because a string joined with '+' can run over several lines and its
  // token is reported at the line it starts on.
  FTokenLine = FLine;
  if (FPos >= FText.size()) {
    FToken = tokEOF;
    FEnd = FPos;
    return;
  }
  const char c = FText[FPos];
  if (IsIdentStart(c)) {
    while (FPos < FText.size() && IsIdentChar(FText[FPos])) ++FPos;
    FToken = tokIdent;
  } else if (c == '\'' || c == '#') {
    ScanString();
  } else if (IsDigit(c) || c == '$' ||
             (c == '-' && FPos + 1 < FText.size() &&
              (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$'))) {
    // A '-' is a sign only with a digit or '$' right behind it; otherwise it becomes a symbol.
    ScanNumber();
  } else {
    ++FPos;
    FToken = tokSymbol;
  }
  FEnd = FPos;
}

void TFormParser::ScanNumber() {
  const bool negative = FText[FPos] == '-';
  if (negative) ++FPos;
  if (FText[FPos] == '$') {
    ++FPos;
    // Up to 64 bits, as the writer's widest integers; -$8000000000000000 is the least.
    constexpr unsigned long long kMost = 0x7FFFFFFFFFFFFFFFULL;
    unsigned long long v = 0;
    bool tooBig = false;
    const std::size_t start = FPos;
    for (int d; FPos < FText.size() && (d = HexValue(FText[FPos])) >= 0; ++FPos) {
      // Tested before the multiplication: a v above 0x0FFFFFFFFFFFFFFF loses its top digit when
      // multiplied by 16 and could then look in range again.
      tooBig = tooBig || v > (kMost * 2 + 1) / 16;
      v = v * 16 + static_cast<unsigned>(d);
    }
    if (FPos == start) Fail("Invalid hexadecimal number");
    if (tooBig || v > kMost + (negative ? 1 : 0)) Fail("Integer out of range");
    // The subtraction is unsigned, so the least value, whose magnitude does not fit a long long,
    // is formed without signed overflow.
    FInteger = negative ? static_cast<long long>(0 - v) : static_cast<long long>(v);
    FToken = tokInteger;
    return;
  }
  const std::size_t start = negative ? FPos - 1 : FPos;
  bool isFloat = false;
  // The loop only finds where the number ends and whether it is a float; from_chars judges the
  // form. 1.2.3 is taken whole, from_chars stops after 1.2, and r.ptr != last makes it an error.
  while (FPos < FText.size()) {
    const char c = FText[FPos];
    if (IsDigit(c)) {
      ++FPos;
    } else if (c == '.' && FPos + 1 < FText.size() && IsDigit(FText[FPos + 1])) {
      isFloat = true;
      ++FPos;
    } else if ((c == 'e' || c == 'E') && FPos + 1 < FText.size() &&
               (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '-' || FText[FPos + 1] == '+')) {
      isFloat = true;
      FPos += 2;
    } else {
      break;
    }
  }
  const char* first = FText.data() + start;
  const char* last = FText.data() + FPos;
  std::from_chars_result r;
  if (isFloat) {
    r = std::from_chars(first, last, FFloat);
    FToken = tokFloat;
  } else {
    r = std::from_chars(first, last, FInteger);
    FToken = tokInteger;
  }
  if (!isFloat && r.ec == std::errc::result_out_of_range) Fail("Integer out of range");
  if (r.ec != std::errc() || r.ptr != last) Fail("Invalid number");
}

void TFormParser::ScanString() {
  FString.clear();
  long long pendingHigh = -1;  // a high surrogate waiting for its low half
  auto flushHigh = [&] {
    if (pendingHigh >= 0) FString += '?';
    pendingHigh = -1;
  };
  for (;;) {
    const char c = FPos < FText.size() ? FText[FPos] : '\0';
    if (c == '\'') {
      flushHigh();
      ++FPos;
      for (;;) {
        if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
          Fail("Unterminated string");
        // A run up to the next quote is copied whole.
        const std::size_t quote = FText.find('\'', FPos);
        const std::size_t stop = std::min({quote, FText.find('\n', FPos), FText.size()});
        // The line or the text ends before a closing quote; going round again from there reaches
        // the check that fails.
        if (stop != quote) {
          FPos = stop;
          continue;
        }
        FString.append(FText, FPos, quote - FPos);
        FPos = quote + 1;
        if (FPos < FText.size() && FText[FPos] == '\'') {
          FString += '\'';
          ++FPos;
        } else {
          break;
        }
      }
    } else if (c == '#') {
      ++FPos;
      long long u = 0;
      std::size_t digits = 0;
      // Past 0xFFFF the code is out of range however many digits follow: the value
      // stops growing there, so that no run of digits wraps it round into range.
      if (FPos < FText.size() && FText[FPos] == '$') {
        ++FPos;
        for (int d; FPos < FText.size() && (d = HexValue(FText[FPos])) >= 0; ++FPos, ++digits)
          u = std::min(u * 16 + d, 0x10000LL);
      } else {
        for (; FPos < FText.size() && IsDigit(FText[FPos]); ++FPos, ++digits)
          u = std::min(u * 10 + (FText[FPos] - '0'), 0x10000LL);
      }
      if (digits == 0 || u > 0xFFFF) Fail("Invalid character code");
      if (IsLowSurrogate(u) && pendingHigh >= 0) {
        // #55357#56832 is 0xD83D and 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, one
        // character. pendingHigh outlives a '+', so two halves written on different lines still
        // meet.
        AppendUtf8(FString, 0x10000 + ((pendingHigh - 0xD800) << 10) + (u - 0xDC00));
        pendingHigh = -1;
      } else {
        flushHigh();
        if (IsHighSurrogate(u)) pendingHigh = u;
        else if (IsLowSurrogate(u)) FString += '?';
        else AppendUtf8(FString, static_cast<char32_t>(u));
      }
    } else {
      // 'abc' + 'def' continues the string, on the same line or the next.
      const std::size_t savePos = FPos;
      const int saveLine = FLine;
      SkipBlanks();
      if (FPos < FText.size() && FText[FPos] == '+') {
        ++FPos;
        SkipBlanks();
        if (FPos < FText.size() && (FText[FPos] == '\'' || FText[FPos] == '#')) continue;
      }
      // The '+' had no string part behind it and is left for Next. Position and line go back
      // together, or the line ends skipped here would be counted twice.
      FPos = savePos;
      FLine = saveLine;
      break;
    }
  }
  flushHigh();
  FToken = tokString;
}

std::string TFormParser::ReadBinary() {
  std::string bytes;
  // The first digit of a byte, or -1 between bytes. It is kept over blanks, so a line end may fall
  // inside a byte.
  int high = -1;
  for (;;) {
    SkipBlanks();
    if (FPos >= FText.size()) Fail("Unterminated binary value");
    const char c = FText[FPos++];
    if (c == '}') break;
    const int d = HexValue(c);
    if (d < 0) Fail("Invalid binary value");
    if (high < 0) {
      high = d;
    } else {
      bytes += static_cast<char>(high * 16 + d);
      high = -1;
    }
  }
  // {ABC} gives the byte AB and leaves C waiting, so an odd number of digits is refused; {} gives
  // an empty string.
  if (high >= 0) Fail("Invalid binary value");
  Next();
  return bytes;
}
