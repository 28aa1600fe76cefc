#include "netsendline.h"

namespace {

bool IsSpecial(char c) {
  switch (c) {
    case '^': case '&': case '|': case '<': case '>': case '(': case ')': case '"':
      return true;
    default:
      return false;
  }
}

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// What may stand in a batch line at all. The command interpreter ends a line at LF,
// reads Ctrl-Z as LF and stops reading a line's content at NUL: any of these in a name
// or a message would cut the net send short and let the rest be read as a command line
// of its own, so each becomes a blank (no character of any code page holds these bytes,
// so this walk may go byte by byte). A carriage return stays in a message: the
// interpreter removes it. A lead byte left without its trail byte, at the end of a name
// or a message, would take the next byte of the line with it (the blank after the name,
// or the CR), so it becomes '?', as a character that cannot be converted does.
AnsiString LineSafe(const AnsiString& s) {
  AnsiString out = s;
  for (char& c : out)
    if (c == '\0' || c == '\n' || c == '\x1A') c = ' ';
  for (std::size_t i = 0; i < out.size(); i += CharLength(out, i))
    if (CharLength(out, i) == 1 && IsDBCSLeadByte(static_cast<unsigned char>(out[i])))
      out[i] = '?';
  return out;
}

// A name of letters, digits, '-', '_', '.' and double-byte characters goes as it is.
bool IsPlainName(const AnsiString& s) {
  if (s.empty()) return false;
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) {
    const char c = s[i];
    if (CharLength(s, i) == 1 && !IsAsciiAlnum(c) && c != '-' && c != '_' && c != '.')
      return false;
  }
  return true;
}

// One argument by the C run-time's rules: in quotes, each quote doubled ("" inside
// quotes is one quote), a run of backslashes doubled before a quote and at the end.
AnsiString RunTimeQuoted(const AnsiString& s) {
  AnsiString out = "\"";
  std::size_t backslashes = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = CharLength(s, i);
    const char c = n == 1 ? s[i] : '\0';
    if (c == '"') out.append(backslashes, '\\').append("\"");
    backslashes = c == '\\' ? backslashes + 1 : 0;
    out.append(s, i, n);
    i += n;
  }
  out.append(backslashes, '\\');
  out += '"';
  return out;
}

// For the interpreter's percent expansion and special characters: '%' doubled and a
// caret before each special character, so that the interpreter never enters quotes and
// every character reaches net send as it is. Character by character: a trail byte such
// as 0x7C is no '|'.
AnsiString Escaped(const AnsiString& s) {
  AnsiString out;
  out.reserve(s.size() + s.size() / 4);
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = CharLength(s, i);
    if (n == 1 && s[i] == '%') out += '%';
    if (n == 1 && IsSpecial(s[i])) out += '^';
    out.append(s, i, n);
    i += n;
  }
  return out;
}

// The interpreter drops carriage returns before it reads a line; the quoting must see
// the name as net send will, or a backslash before a CR would come to stand before
// the closing quote and end the name elsewhere.
AnsiString WithoutCarriageReturns(const AnsiString& s) {
  AnsiString out;
  for (char c : s)
    if (c != '\r') out += c;
  return out;
}

AnsiString NetSendName(const AnsiString& name) {
  const AnsiString safeName = LineSafe(WithoutCarriageReturns(name));
  // An empty name is written as a quoted empty argument, or net send would take the
  // message's first word for the recipient.
  return Escaped(IsPlainName(safeName) ? safeName : RunTimeQuoted(safeName));
}

AnsiString NetSendText(const AnsiString& message) { return Escaped(LineSafe(message)); }

}  // namespace

AnsiString NetSendLine(const AnsiString& name, const AnsiString& message) {
  return "net send " + NetSendName(name) + " " + NetSendText(message);
}
