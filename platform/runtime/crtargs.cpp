#include "crtargs.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::size_t SkipProgramName(const AnsiString& commandLine) {
  bool quoted = false;
  std::size_t i = 0;
  for (; i < commandLine.size(); i = NextCharIndex(commandLine, i)) {
    const char c = commandLine[i];
    if (CharLength(commandLine, i) > 1) continue;
    if (c == '"') quoted = !quoted;
    else if (!quoted && IsBlank(c)) break;
  }
  return i;
}

std::size_t NextArgument(const AnsiString& commandLine, std::size_t pos, AnsiString& arg) {
  const AnsiString& s = commandLine;
  while (pos < s.size() && IsBlank(s[pos])) ++pos;
  if (pos >= s.size()) return AnsiString::npos;
  arg.clear();
  bool quoted = false;
  while (pos < s.size()) {
    const std::size_t n = CharLength(s, pos);
    const char c = s[pos];
    if (n > 1) {
      arg.append(s, pos, n);
      pos += n;
    } else if (!quoted && IsBlank(c)) {
      break;
    } else if (c == '\\') {
      // Backslashes count only before a quote: 2n give n and the quote acts,
      // 2n+1 give n and a literal quote.
      std::size_t count = 0;
      while (pos + count < s.size() && s[pos + count] == '\\') ++count;
      const bool beforeQuote = pos + count < s.size() && s[pos + count] == '"';
      arg.append(beforeQuote ? count / 2 : count, '\\');
      pos += count;
      if (beforeQuote && count % 2 == 1) {
        arg += '"';
        ++pos;
      }
    } else if (c == '"') {
      if (quoted && pos + 1 < s.size() && s[pos + 1] == '"') {
        arg += '"';  // "" inside quotes
        pos += 2;
      } else {
        quoted = !quoted;
        ++pos;
      }
    } else {
      arg += c;
      ++pos;
    }
  }
  return pos;
}

std::vector<AnsiString> SplitCommandLine(const AnsiString& commandLine) {
  std::vector<AnsiString> args;
  std::size_t start = 0;
  while (start < commandLine.size() && IsBlank(commandLine[start])) ++start;
  if (start >= commandLine.size()) return args;
  const std::size_t end = SkipProgramName(commandLine.substr(start)) + start;
  AnsiString program;
  for (std::size_t i = start; i < end; i = NextCharIndex(commandLine, i))
    if (!(CharLength(commandLine, i) == 1 && commandLine[i] == '"'))
      program.append(commandLine, i, CharLength(commandLine, i));
  args.push_back(std::move(program));
  AnsiString arg;
  for (std::size_t pos = end; (pos = NextArgument(commandLine, pos, arg)) != AnsiString::npos;)
    args.push_back(arg);
  return args;
}
