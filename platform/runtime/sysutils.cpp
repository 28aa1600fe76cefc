#include "sysutils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

EInOutError EInOutError::FromCode(int errorCode) {
  switch (errorCode) {
    case 2: return EInOutError(2, "File not found");
    case 3: return EInOutError(3, "Invalid filename");
    case 4: return EInOutError(4, "Too many open files");
    case 5: return EInOutError(5, "File access denied");
    default: return EInOutError(errorCode, Format("I/O error %d", errorCode));
  }
}

AnsiString Format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  va_list copy;
  va_copy(copy, ap);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  AnsiString out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, ap);
  va_end(ap);
  return out;
}

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Maps single-byte letters with f, stepping over multi-byte characters whole.
template <typename F>
AnsiString MapLetters(const AnsiString& s, F f) {
  AnsiString out = s;
  for (std::size_t i = 0; i < out.size();) {
    const std::size_t n = CharLength(out, i);
    if (n == 1) out[i] = f(out[i]);
    i += n;
  }
  return out;
}

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

AnsiString TrimLeft(const AnsiString& s) {
  std::size_t b = 0;
  while (b < s.size() && IsBlankOrControl(s[b])) ++b;
  return s.substr(b);
}

AnsiString TrimRight(const AnsiString& s) {
  std::size_t e = s.size();
  while (e > 0 && IsBlankOrControl(s[e - 1])) --e;
  return s.substr(0, e);
}

AnsiString Trim(const AnsiString& s) { return TrimRight(TrimLeft(s)); }

AnsiString UpperCase(const AnsiString& s) { return MapLetters(s, UpperAscii); }
AnsiString LowerCase(const AnsiString& s) { return MapLetters(s, LowerAscii); }

// The program's text is Chinese and ASCII; the locale adds no case pairs that the
// program relies on beyond A..Z, so the locale functions fold the same letters.
AnsiString AnsiUpperCase(const AnsiString& s) { return UpperCase(s); }
AnsiString AnsiLowerCase(const AnsiString& s) { return LowerCase(s); }

int CompareStr(const AnsiString& a, const AnsiString& b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int CompareText(const AnsiString& a, const AnsiString& b) {
  return CompareStr(UpperCase(a), UpperCase(b));
}

int AnsiCompareStr(const AnsiString& a, const AnsiString& b) { return CompareStr(a, b); }
int AnsiCompareText(const AnsiString& a, const AnsiString& b) { return CompareText(a, b); }
bool SameText(const AnsiString& a, const AnsiString& b) { return CompareText(a, b) == 0; }
bool AnsiSameText(const AnsiString& a, const AnsiString& b) {
  return AnsiCompareText(a, b) == 0;
}

AnsiString StringReplace(const AnsiString& s, const AnsiString& oldPattern,
                         const AnsiString& newPattern, TReplaceFlags flags) {
  if (oldPattern.empty()) return s;
  const bool ignoreCase = flags & rfIgnoreCase;
  const AnsiString hay = ignoreCase ? UpperCase(s) : s;
  const AnsiString needle = ignoreCase ? UpperCase(oldPattern) : oldPattern;
  AnsiString out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    // Matches start on character boundaries only: a trail byte never begins one.
    if (hay.compare(i, needle.size(), needle) == 0) {
      out += newPattern;
      i += needle.size();
      if (!(flags & rfReplaceAll)) {
        out.append(s, i, AnsiString::npos);
        return out;
      }
      continue;
    }
    const std::size_t n = CharLength(s, i);
    out.append(s, i, n);
    i += n;
  }
  return out;
}

AnsiString IntToStr(long long value) { return std::to_string(value); }

AnsiString IntToHex(long long value, int digits) {
  return Format("%0*llX", digits, static_cast<unsigned long long>(value));
}

bool TryStrToInt(const AnsiString& s, int& value) {
  const AnsiString t = Trim(s);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  int base = 10;
  if (i < t.size() && t[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= t.size()) return false;
  long long v = 0;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    v = v * base + d;
    // Hexadecimal spells the 32-bit pattern, as the class library reads it.
    if (v > (base == 16 ? 0xFFFFFFFFLL : static_cast<long long>(INT_MAX) + 1)) return false;
  }
  if (base == 16 && !negative) {
    value = static_cast<int>(static_cast<unsigned>(v));
    return true;
  }
  if (negative) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

int StrToInt(const AnsiString& s) {
  int v;
  if (!TryStrToInt(s, v)) throw EConvertError(Format("'%s' is not a valid integer value", s.c_str()));
  return v;
}

int StrToIntDef(const AnsiString& s, int def) {
  int v;
  return TryStrToInt(s, v) ? v : def;
}

namespace {
std::vector<AnsiString> g_args;
}

void SetCommandLine(int argc, char** argv) {
  g_args.assign(argv, argv + argc);
}

AnsiString ParamStr(int index) {
  if (index == 0) {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) return AnsiString(buf, static_cast<std::size_t>(n));
    return g_args.empty() ? AnsiString() : ExpandFileName(g_args[0]);
  }
  return index > 0 && static_cast<std::size_t>(index) < g_args.size() ? g_args[index]
                                                                       : AnsiString();
}

int ParamCount() { return g_args.empty() ? 0 : static_cast<int>(g_args.size()) - 1; }

namespace {
// Position of the last separator ('\\' or '/') that is a character of its own.
std::size_t LastSeparator(const AnsiString& s) {
  std::size_t last = AnsiString::npos;
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i))
    if (s[i] == '\\' || s[i] == '/') last = i;
  return last;
}
}  // namespace

AnsiString ExtractFilePath(const AnsiString& fileName) {
  const std::size_t p = LastSeparator(fileName);
  return p == AnsiString::npos ? AnsiString() : fileName.substr(0, p + 1);
}

AnsiString ExtractFileDir(const AnsiString& fileName) {
  const std::size_t p = LastSeparator(fileName);
  if (p == AnsiString::npos) return AnsiString();
  // The root keeps its separator: the folder of "/x" is "/".
  return p == 0 ? fileName.substr(0, 1) : fileName.substr(0, p);
}

AnsiString ExtractFileName(const AnsiString& fileName) {
  const std::size_t p = LastSeparator(fileName);
  return p == AnsiString::npos ? fileName : fileName.substr(p + 1);
}

AnsiString NativeFileName(const AnsiString& fileName) {
  AnsiString out = fileName;
  for (std::size_t i = 0; i < out.size(); i += CharLength(out, i))
    if (out[i] == '\\') out[i] = '/';
  return out;
}

AnsiString ExpandFileName(const AnsiString& fileName) {
  AnsiString name = NativeFileName(fileName);
  if (!name.empty() && name[0] == '/') return name;
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return name;
  AnsiString base = cwd;
  if (name.rfind("./", 0) == 0) name.erase(0, 2);
  return base == "/" ? "/" + name : base + "/" + name;
}

bool FileExists(const AnsiString& fileName) {
  struct stat st;
  return stat(NativeFileName(fileName).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileIsReadOnly(const AnsiString& nativeName) {
  struct stat st;
  if (stat(nativeName.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         access(nativeName.c_str(), W_OK) != 0;
}

bool DeleteFile(const AnsiString& fileName) {
  return unlink(NativeFileName(fileName).c_str()) == 0;
}
