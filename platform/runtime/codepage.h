// The ANSI code page: which one is in force, character walks and conversions.
// The program keeps its text as 8-bit strings in this code page; only platform/
// converts, at the Qt boundary and for outside peers, through iconv.
#pragma once

#include <cstddef>
#include <string>

using AnsiString = std::string;

constexpr int CP_GBK = 936;
constexpr int CP_UTF8 = 65001;

// The code page in force: from LC_CTYPE's codeset unless a test set one.
int GetACP();
// Puts a code page in force (936, 65001, or any code page with an iconv name);
// 0 returns to the locale's.
void SetACP(int codePage);
// The iconv name of the code page in force ("CP936", "UTF-8", ...).
const char* ACPCodeset();

// True when b starts a character of more than one byte in the code page in force.
bool IsDBCSLeadByte(unsigned char b);
// Bytes of the character that starts at s[i] (at least 1, never past the end).
std::size_t CharLength(const AnsiString& s, std::size_t i);
inline std::size_t NextCharIndex(const AnsiString& s, std::size_t i) {
  return i + CharLength(s, i);
}
// The longest prefix of s of at most maxBytes bytes that ends on a character boundary.
std::size_t CharBoundaryAtOrBefore(const AnsiString& s, std::size_t maxBytes);

// Conversions between the code page in force and UTF-8 / UTF-16. A character that the
// target cannot hold becomes '?'; undecodable input bytes become '?' too.
std::string AnsiToUtf8(const AnsiString& s);
AnsiString Utf8ToAnsi(const std::string& s);
std::u16string AnsiToUtf16(const AnsiString& s);
AnsiString Utf16ToAnsi(const std::u16string& s);
// Conversion between any two iconv codesets, '?' for what cannot be held.
std::string ConvertCodeset(const std::string& s, const char* from, const char* to);
