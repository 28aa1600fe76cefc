/*
 * Expands a line in one left-to-right pass that appends to the result and stops early with an
 * error when the line must not run. The character behind a percent sign picks the form; failing
 * the short ones, a name runs up to the next percent sign or colon and is looked up in the
 * environment, then goes through Substring or Replace if a modifier follows. Inserted text is not
 * scanned again, so percent signs inside a value stay.
 */
#include "percent.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "sysutils.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first character at or after `from` (a character boundary) that is one of `set`.
std::size_t FindChar(const AnsiString& s, std::size_t from, const char* set) {
  for (std::size_t i = from; i < s.size(); i = NextCharIndex(s, i))
    if (s[i] != '\0' && CharLength(s, i) == 1 && std::strchr(set, s[i])) return i;
  return AnsiString::npos;
}

// Variable names know no case; the exact name is tried first.
bool LookUpVariable(const AnsiString& name, AnsiString& value) {
  if (name.empty() || name.find('=') != AnsiString::npos) return false;
  if (const char* v = std::getenv(name.c_str())) {
    value = v;
    return true;
  }
  // With no exact match, the first entry that differs only in case wins.
  for (char** e = environ; e && *e; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (eq && SameText(AnsiString(*e, static_cast<std::size_t>(eq - *e)), name)) {
      value = eq + 1;
      return true;
    }
  }
  return false;
}

AnsiString Unquoted(AnsiString s) {
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  // Tested again because a lone quote has already been erased above.
  if (!s.empty() && s.back() == '"') s.pop_back();
  return s;
}

// An optional signed decimal at s[pos]; pos moves past it.
bool ReadInteger(const AnsiString& s, std::size_t& pos, long long& value) {
  // Works on a copy of pos, so that on failure neither pos nor value has changed, not even past a
  // sign.
  std::size_t p = pos;
  bool negative = false;
  if (p < s.size() && (s[p] == '-' || s[p] == '+')) negative = s[p++] == '-';
  if (p >= s.size() || !IsDigit(s[p])) return false;
  value = 0;
  // From 1000000000 on, further digits are passed over but not added, which keeps the value below
  // 10^10 and clear of overflow: 12345678901 reads as 1234567890.
  for (; p < s.size() && IsDigit(s[p]); ++p)
    if (value < 1000000000) value = value * 10 + (s[p] - '0');
  if (negative) value = -value;
  pos = p;
  return true;
}

// %NAME:~start,length%, counted in characters.
AnsiString Substring(const AnsiString& value, long long start, bool hasLength,
                     long long length) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < value.size(); i = NextCharIndex(value, i)) at.push_back(i);
  const long long n = static_cast<long long>(at.size());
  // at[k] is the byte offset of character k; this extra entry makes at[n] valid for a range that
  // reaches the end. With "abcdef", start -3 and length 2, start becomes 3 and end 5, giving "de";
  // with start 1 and length -1, end is 5, giving "bcde".
  at.push_back(value.size());
  if (start < 0) start = start + n < 0 ? 0 : start + n;
  if (start > n) start = n;
  long long end = !hasLength ? n : length < 0 ? n + length : start + length;
  if (end > n) end = n;
  if (end < start) end = start;
  return value.substr(at[start], at[end] - at[start]);
}

// %NAME:find=replace% without regard to case; "*find" replaces everything up to and
// including the first match.
AnsiString Replace(const AnsiString& value, const AnsiString& find,
                   const AnsiString& replacement, bool throughFirst) {
  // Offsets found in the upper-case copy are used on value itself, so UpperCase must keep the byte
  // length of each character. find must not be empty, or the loop below would match without moving
  // on; ExpandPercents rejects that case beforehand.
  const AnsiString upperValue = UpperCase(value);
  const AnsiString upperFind = UpperCase(find);
  AnsiString out;
  for (std::size_t i = 0; i < value.size();) {
    if (upperValue.compare(i, upperFind.size(), upperFind) == 0) {
      if (throughFirst) return replacement + value.substr(i + find.size());
      out += replacement;
      i += find.size();
      continue;
    }
    const std::size_t n = CharLength(value, i);
    out.append(value, i, n);
    i += n;
  }
  return throughFirst ? value : out;
}

}  // namespace

TPercentExpansion ExpandPercents(const AnsiString& line, const AnsiString& batchPath) {
  TPercentExpansion r;
  AnsiString& out = r.Text;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] != '%') {
      const std::size_t n = CharLength(line, i);
      out.append(line, i, n);
      i += n;
      continue;
    }
    const std::size_t next = i + 1;
    const char c = next < line.size() ? line[next] : '\0';
    if (c == '%') {
      out += '%';
      i = next + 1;
      continue;
    }
    if (c == '*' || IsDigit(c)) {  // the batch runs without arguments
      if (c == '0') out += batchPath;
      i = next + 1;
      continue;
    }
    if (c == '~') {
      if (next + 1 < line.size() && IsDigit(line[next + 1])) {
        if (line[next + 1] == '0') out += Unquoted(batchPath);
        i = next + 2;
        continue;
      }
      r.Error = "The path operator %~ is not supported here: " + line.substr(i);
      return r;
    }
    const std::size_t end = FindChar(line, next, "%:");
    // "100% sure" becomes "100 sure".
    if (end == AnsiString::npos) {  // a lone percent sign goes
      i = next;
      continue;
    }
    AnsiString value;
    const bool defined = LookUpVariable(line.substr(next, end - next), value);
    // With NOPE undefined, "%NOPE:~0,3%" leaves "~0,3": the rest is read as plain text and its
    // last percent sign as a lone one.
    if (line[end] == '%' || !defined) {  // undefined, "%NAME:" goes too
      if (defined) out += value;
      i = end + 1;
      continue;
    }
    std::size_t p = end + 1;
    if (p < line.size() && line[p] == '~') {
      long long start = 0, length = 0;
      ++p;
      // The result may be ignored: without a number start stays 0, so "%X:~,3%" takes the first
      // three characters.
      ReadInteger(line, p, start);
      bool hasLength = false;
      if (p < line.size() && line[p] == ',') {
        ++p;
        hasLength = ReadInteger(line, p, length);
      }
      if (p < line.size() && line[p] == '%') {
        out += Substring(value, start, hasLength, length);
        i = p + 1;
      } else {
        // Only the percent sign is dropped; the name and the broken modifier are scanned again as
        // ordinary text.
        i = next;
      }
      continue;
    }
    const bool throughFirst = p < line.size() && line[p] == '*';
    if (throughFirst) ++p;
    const std::size_t eq = FindChar(line, p, "=");
    // Nothing to search for, as in "%X:=a%".
    if (eq == p) {
      r.Error = "The syntax of the command is incorrect.";
      return r;
    }
    const std::size_t close =
        eq == AnsiString::npos ? eq : FindChar(line, eq + 1, "%");
    if (close == AnsiString::npos) {
      i = next;
      continue;
    }
    // With X set to "abcb", "%X:b=-%" gives "a-c-" and "%X:*b=-%" gives "-cb".
    out += Replace(value, line.substr(p, eq - p), line.substr(eq + 1, close - eq - 1),
                   throughFirst);
    i = close + 1;
  }
  return r;
}
