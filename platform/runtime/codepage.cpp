#include "codepage.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <mutex>

namespace {

struct CodePageName {
  int cp;
  const char* iconvName;
};

// Code pages the program may meet, by number and iconv name.
constexpr CodePageName kKnown[] = {
    {936, "CP936"},     {65001, "UTF-8"},    {950, "CP950"},       {932, "CP932"},
    {949, "CP949"},     {1250, "CP1250"},    {1251, "CP1251"},     {1252, "CP1252"},
    {1253, "CP1253"},   {1254, "CP1254"},    {1255, "CP1255"},     {1256, "CP1256"},
    {1257, "CP1257"},   {1258, "CP1258"},    {874, "CP874"},       {54936, "GB18030"},
    {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"}, {28595, "ISO-8859-5"},
    {28597, "ISO-8859-7"}, {28605, "ISO-8859-15"}, {20866, "KOI8-R"}, {20127, "ASCII"},
    {51932, "EUC-JP"},  {51949, "EUC-KR"},
};

int g_forced = 0;
int g_locale = 0;
std::once_flag g_localeOnce;

std::string UpperAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

int CodePageOfCodeset(const std::string& codeset) {
  const std::string u = UpperAscii(codeset);
  if (u.empty() || u == "ANSI_X3.4-1968" || u == "UTF-8" || u == "UTF8") return CP_UTF8;
  if (u == "GBK" || u == "GB2312" || u == "GB18030" || u == "CP936" || u == "EUC-CN")
    return CP_GBK;
  if (u == "BIG5" || u == "BIG5-HKSCS") return 950;
  if (u == "SHIFT_JIS" || u == "SJIS") return 932;
  for (const auto& k : kKnown)
    if (u == k.iconvName) return k.cp;
  if (u.rfind("CP", 0) == 0) return std::atoi(u.c_str() + 2);
  return CP_UTF8;
}

int LocaleCodePage() {
  std::call_once(g_localeOnce, [] {
    // The C library starts in the C locale; the program's locale comes from the
    // environment, as the user set it.
    const char* saved = std::setlocale(LC_CTYPE, nullptr);
    std::string keep = saved ? saved : "C";
    std::setlocale(LC_CTYPE, "");
    const char* cs = nl_langinfo(CODESET);
    g_locale = CodePageOfCodeset(cs ? cs : "");
    std::setlocale(LC_CTYPE, keep.c_str());
  });
  return g_locale;
}

thread_local std::string t_nameBuf;

// Length of a character of a multi-byte codeset without a fast path: the shortest
// prefix that iconv decodes to one character.
std::size_t IconvCharLength(const AnsiString& s, std::size_t i, const char* codeset) {
  iconv_t cd = iconv_open("UTF-32LE", codeset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return 1;
  std::size_t result = 1;
  for (std::size_t n = 1; n <= 4 && i + n <= s.size(); ++n) {
    char* in = const_cast<char*>(s.data() + i);
    std::size_t inLeft = n;
    char out[16];
    char* op = out;
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &inLeft, &op, &outLeft) != static_cast<std::size_t>(-1) &&
        inLeft == 0) {
      result = n;
      break;
    }
    if (errno == EILSEQ) break;
  }
  iconv_close(cd);
  return result;
}

bool IsTrailByte(char c) {
  const auto t = static_cast<unsigned char>(c);
  if (t < 0x40) return false;
  return GetACP() != CP_GBK || (t != 0x7F && t != 0xFF);
}

}  // namespace

int GetACP() { return g_forced ? g_forced : LocaleCodePage(); }

void SetACP(int codePage) { g_forced = codePage; }

const char* ACPCodeset() {
  const int cp = GetACP();
  for (const auto& k : kKnown)
    if (k.cp == cp) return k.iconvName;
  t_nameBuf = "CP" + std::to_string(cp);
  return t_nameBuf.c_str();
}

bool IsDBCSLeadByte(unsigned char b) {
  switch (GetACP()) {
    case CP_GBK:
    case 950:
    case 949:
      return b >= 0x81 && b <= 0xFE;
    case 932:
      return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case CP_UTF8:
      return b >= 0xC2 && b <= 0xF4;
    default:
      return false;
  }
}

std::size_t CharLength(const AnsiString& s, std::size_t i) {
  if (i >= s.size()) return 1;
  const auto b = static_cast<unsigned char>(s[i]);
  const std::size_t left = s.size() - i;
  if (b < 0x80) return 1;
  switch (GetACP()) {
    case CP_GBK:
    case 950:
    case 949:
    case 932:
      // A lead byte takes a trail byte with it, and a trail byte may look like '|',
      // '\\' or '^'; but no byte below 0x40 (a comma, a blank, a quote, a control) is a
      // trail byte, nor 0x7F and 0xFF in 936: such a byte stands on its own.
      return IsDBCSLeadByte(b) && left >= 2 && IsTrailByte(s[i + 1]) ? 2 : 1;
    case CP_UTF8: {
      std::size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 1;
      if (n > left) return 1;
      for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
      return n;
    }
    case 54936:
    case 51932:
    case 51949:
      return IconvCharLength(s, i, ACPCodeset());
    default:
      return 1;
  }
}

std::size_t CharBoundaryAtOrBefore(const AnsiString& s, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t next = NextCharIndex(s, i);
    if (next > maxBytes) break;
    i = next;
  }
  return i;
}

std::string ConvertCodeset(const std::string& s, const char* from, const char* to) {
  if (s.empty()) return {};
  if (std::strcmp(from, to) == 0) return s;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return s;
  std::string out;
  out.resize(s.size() * 4 + 16);
  char* in = const_cast<char*>(s.data());
  std::size_t inLeft = s.size();
  char* op = out.data();
  std::size_t outLeft = out.size();
  // '?' in the target codeset, for characters it cannot hold.
  std::string question = "?";
  if (std::strncmp(to, "UTF-16", 6) == 0 || std::strncmp(to, "UCS-2", 5) == 0)
    question = std::string("?\0", 2);
  if (std::strncmp(to, "UTF-16BE", 8) == 0) question = std::string("\0?", 2);
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &op, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      const std::size_t used = static_cast<std::size_t>(op - out.data());
      out.resize(out.size() * 2);
      op = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    // EILSEQ or EINVAL: drop one input character (or byte) and put '?' in its place.
    // A character the target lacks is skipped whole; a broken byte alone.
    const std::size_t at = static_cast<std::size_t>(in - s.data());
    const std::size_t skip =
        errno == EINVAL ? inLeft : std::min(inLeft, IconvCharLength(s, at, from));
    in += skip;
    inLeft -= skip;
    if (outLeft < question.size()) {
      const std::size_t used = static_cast<std::size_t>(op - out.data());
      out.resize(out.size() * 2);
      op = out.data() + used;
      outLeft = out.size() - used;
    }
    std::memcpy(op, question.data(), question.size());
    op += question.size();
    outLeft -= question.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv(cd, nullptr, nullptr, &op, &outLeft);
  iconv_close(cd);
  out.resize(static_cast<std::size_t>(op - out.data()));
  return out;
}

std::string AnsiToUtf8(const AnsiString& s) {
  if (GetACP() == CP_UTF8) return s;
  return ConvertCodeset(s, ACPCodeset(), "UTF-8");
}

AnsiString Utf8ToAnsi(const std::string& s) {
  if (GetACP() == CP_UTF8) return s;
  return ConvertCodeset(s, "UTF-8", ACPCodeset());
}

namespace {

// Every code page of the table keeps ASCII as it is, so ASCII text needs no iconv.
bool AsciiKept() {
  const int cp = GetACP();
  return std::any_of(std::begin(kKnown), std::end(kKnown),
                     [cp](const CodePageName& k) { return k.cp == cp; });
}

template <class S>
bool IsAscii(const S& s) {
  return std::all_of(s.begin(), s.end(), [](auto c) {
    return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<decltype(c)>>(c)) < 0x80;
  });
}

}  // namespace

std::u16string AnsiToUtf16(const AnsiString& s) {
  if (IsAscii(s) && AsciiKept()) return std::u16string(s.begin(), s.end());
  const std::string bytes = ConvertCodeset(s, ACPCodeset(), "UTF-16LE");
  std::u16string out(bytes.size() / 2, u'\0');
  for (std::size_t k = 0; k < out.size(); ++k)
    out[k] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                   (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
  return out;
}

AnsiString Utf16ToAnsi(const std::u16string& s) {
  if (IsAscii(s) && AsciiKept()) return AnsiString(s.begin(), s.end());
  std::string bytes(s.size() * 2, '\0');
  for (std::size_t k = 0; k < s.size(); ++k) {
    bytes[2 * k] = static_cast<char>(s[k] & 0xFF);
    bytes[2 * k + 1] = static_cast<char>(s[k] >> 8);
  }
  return ConvertCodeset(bytes, "UTF-16LE", ACPCodeset());
}
