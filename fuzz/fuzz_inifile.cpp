// Profile files: any bytes read as a file, then one key written into them. Reading
// never fails, the key reads back as written, and every other key of the file reads
// as it did before.
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "inifiles_text.h"
#include "sysutils.h"

namespace {

// Takes bytes up to the next 0xFF (or the end) off the front of the input.
AnsiString TakeField(const std::uint8_t*& Data, std::size_t& Size) {
  std::size_t n = 0;
  while (n < Size && Data[n] != 0xFF) ++n;
  AnsiString field(reinterpret_cast<const char*>(Data), n);
  const std::size_t used = n < Size ? n + 1 : n;
  Data += used;
  Size -= used;
  return field;
}

// A name a program would write: no line break, no '=' or brackets, no blank at either
// end, not empty.
bool IsWritableName(const AnsiString& s) {
  if (s.empty() || static_cast<unsigned char>(s.front()) <= ' ' ||
      static_cast<unsigned char>(s.back()) <= ' ')
    return false;
  for (char c : s)
    if (c == '\r' || c == '\n' || c == '=' || c == '[' || c == ']' || c == ';') return false;
  return true;
}

// Every (section, key) named in the text, by the reader's own rules of what a line is.
std::vector<std::pair<AnsiString, AnsiString>> NamedKeys(const AnsiString& Text) {
  std::vector<std::pair<AnsiString, AnsiString>> keys;
  AnsiString section;
  bool inSection = false;
  std::size_t p = 0;
  while (p < Text.size()) {
    std::size_t e = Text.find('\n', p);
    if (e == AnsiString::npos) e = Text.size();
    AnsiString line = Text.substr(p, e - p);
    p = e + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const AnsiString t = Trim(line);
    if (!t.empty() && t[0] == '[') {
      const std::size_t close = t.find(']');
      if (close != AnsiString::npos) {
        section = Trim(t.substr(1, close - 1));
        inSection = true;
        continue;
      }
    }
    const std::size_t eq = line.find('=');
    if (inSection && eq != AnsiString::npos) keys.emplace_back(section, Trim(line.substr(0, eq)));
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const AnsiString section = TakeField(Data, Size);
  const AnsiString ident = TakeField(Data, Size);
  const AnsiString value = TakeField(Data, Size);
  const AnsiString before(reinterpret_cast<const char*>(Data), Size);
  for (const auto& [s, k] : NamedKeys(before)) (void)ProfileString(before, s, k);
  if (!IsWritableName(section) || !IsWritableName(ident)) return 0;
  if (value.find_first_of("\r\n") != AnsiString::npos) return 0;

  AnsiString after = before;
  ProfileWriteString(after, section, ident, value);
  if (ProfileString(after, section, ident) != value) std::abort();
  for (const auto& [s, k] : NamedKeys(before)) {
    if (SameText(s, section) && SameText(k, ident)) continue;
    if (ProfileString(before, s, k) != ProfileString(after, s, k)) std::abort();
  }
  return 0;
}
