/*
 * Reduces a line to its command text in one left-to-right pass; quote and caret state carry over
 * into lines that a trailing caret pulls in through nextLine. The first unquoted, unescaped
 * operator ends the pass, as does a parenthesis at the start. Text is then partial and CommandEnd
 * may still be 0, so the caller has to look at Operator first.
 */
#include "lineparse.h"

#include <cstring>

namespace {

AnsiString WithoutCarriageReturns(const AnsiString& s) {
  AnsiString out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = CharLength(s, i);
    if (n > 1 || s[i] != '\r') out.append(s, i, n);
    i += n;
  }
  return out;
}

}  // namespace

bool IsTokenDelimiter(char c) {
  return c == ' ' || c == '\t' || c == ';' || c == ',' || c == '=';
}

TParsedLine ParseLine(const AnsiString& line, const TNextLine& nextLine) {
  TParsedLine r;
  AnsiString s = WithoutCarriageReturns(line);
  std::size_t i = 0;
  while (i < s.size() && (IsTokenDelimiter(s[i]) || s[i] == '@')) {
    if (s[i] == '@') r.Hidden = true;
    ++i;
  }
  if (i < s.size() && (s[i] == '(' || s[i] == ')')) {
    r.Operator = s[i];
    return r;
  }
  bool quoted = false, escaped = false, inName = true;
  while (true) {
    if (i >= s.size()) {
      if (!escaped) break;
      // A caret at the end of the line: the next line goes on this one, its first
      // character escaped; an empty next line gives a line feed and the line after.
      AnsiString more;
      if (!nextLine(more)) break;
      s = WithoutCarriageReturns(more);
      i = 0;
      // "echo a^", an empty line and "b" give "echo a", a line feed and "b".
      if (s.empty()) {
        r.Text += '\n';
        escaped = false;
        if (!nextLine(more)) break;
        s = WithoutCarriageReturns(more);
      }
      continue;
    }
    const std::size_t n = CharLength(s, i);
    const char c = s[i];
    // "a^&b" gives the text "a&b" and no operator; inside quotes a caret is kept as text.
    const bool special = n == 1 && !escaped;
    escaped = false;
    if (special && c == '"') {
      quoted = !quoted;
    } else if (special && !quoted) {
      if (c == '^') {
        escaped = true;
        ++i;
        continue;
      }
      // strchr would also match its terminating NUL, hence the test before it.
      if (c != '\0' && std::strchr("&|<>", c)) {
        r.Operator = c;
        return r;
      }
      if (inName && IsTokenDelimiter(c)) {
        inName = false;
        r.CommandEnd = r.Text.size();
      }
    }
    r.Text.append(s, i, n);
    i += n;
  }
  if (inName) r.CommandEnd = r.Text.size();
  return r;
}
