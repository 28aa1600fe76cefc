// Floating-point numbers as text: reading, the general form and the format language.
#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <string_view>

#include "sysutils.h"

namespace {

// A value's decimal digits: 0.D1D2...Dn × 10^Exponent, no trailing zeros; no digits
// for zero.
struct Decimal {
  // Not null-terminated; Count gives the length. ToDecimal stores at most kPrecision digits here.
  char Digits[24];
  int Count = 0;
  // Place of the decimal point counted from the first digit: 123.45 is 12345 with Exponent 3, 0.05
  // is 5 with Exponent -1.
  int Exponent = 0;
};

// Fifteen digits hide binary noise: 0.1 + 0.2 comes out as 0.3. The limits of the plain form in
// GeneralText hang on it too.
constexpr int kPrecision = 15;

// |value| to 15 significant digits.
Decimal ToDecimal(double value) {
  Decimal d;
  value = std::fabs(value);
  if (value == 0) return d;
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                               kPrecision - 1);
  // "d.dddddddddddddde+XX"
  const char* p = buf;
  d.Digits[d.Count++] = *p++;
  if (*p == '.') ++p;
  while (p < r.ptr && *p != 'e') d.Digits[d.Count++] = *p++;
  int exp = 0;
  // p stands on the 'e'. from_chars takes a '-' but rejects a '+', so the plus is stepped over by
  // hand.
  std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exp);
  // Scientific text has one digit before the point, Decimal has none: 1.5e+02 becomes 0.15 × 10^3.
  d.Exponent = exp + 1;
  while (d.Count > 0 && d.Digits[d.Count - 1] == '0') --d.Count;
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundDigits(Decimal& d, int keep) {
  if (keep >= d.Count) return;
  // The first dropped place is then a zero in front of the digits, so nothing can round up: 0.0004
  // to two places gives keep -1 and ends as zero.
  if (keep < 0) {
    d.Count = 0;
    return;
  }
  // The decision rests on the decimal digits, not the binary value. 1.005 is stored slightly below
  // that, yet its digits are 1005, so two places give 1.01.
  const bool up = d.Digits[keep] >= '5';
  d.Count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.Digits[i] == '9') --i;
    // The carry ran past the first digit. 9.99 kept to two digits becomes a single 1 with Exponent
    // 2, that is 10. With keep 0, 0.006 to two places likewise becomes 0.01.
    if (i < 0) {
      d.Digits[0] = '1';
      d.Count = 1;
      ++d.Exponent;
    } else {
      ++d.Digits[i];
      // The nines passed over have turned into zeros, so they are cut off.
      d.Count = i + 1;
    }
  }
  while (d.Count > 0 && d.Digits[d.Count - 1] == '0') --d.Count;
}

// Places outside the stored digits read as '0', which supplies both the dropped trailing zeros of
// 1500 and the zeros after the point in 0.05.
char DigitAt(const Decimal& d, int i) { return i >= 0 && i < d.Count ? d.Digits[i] : '0'; }

// Callers pass a magnitude and write the sign themselves, since padding zeros go in front of
// whatever v prints.
void AppendInt(AnsiString& out, int v, int minDigits) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  for (int n = static_cast<int>(r.ptr - buf); n < minDigits; ++n) out += '0';
  out.append(buf, r.ptr);
}

// Null means the value is finite. Callers test this before ToDecimal, which expects digits and an
// exponent in the text.
const char* SpecialText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return nullptr;
}

AnsiString GeneralText(double value, const TFormatSettings& fs) {
  if (const char* special = SpecialText(value)) return special;
  Decimal d = ToDecimal(value);
  if (d.Count == 0) return "0";
  AnsiString out;
  if (value < 0) out += '-';
  // The plain form covers 0.0001 (Exponent -3) up to fifteen integer digits. 1e15 has Exponent 16
  // and prints as 1E15, 0.00001 as 1E-5.
  if (d.Exponent > kPrecision || d.Exponent < -3) {
    out += d.Digits[0];
    if (d.Count > 1) {
      out += fs.DecimalSeparator;
      out.append(d.Digits + 1, d.Count - 1);
    }
    out += 'E';
    const int e = d.Exponent - 1;
    if (e < 0) out += '-';
    AppendInt(out, std::abs(e), 1);
    return out;
  }
  // 0.00123 has digits 123 and Exponent -2: "0", the separator, two zeros, then the digits.
  if (d.Exponent <= 0) {
    out += '0';
    out += fs.DecimalSeparator;
    out.append(static_cast<std::size_t>(-d.Exponent), '0');
    out.append(d.Digits, d.Count);
    return out;
  }
  for (int i = 0; i < d.Exponent; ++i) out += DigitAt(d, i);
  if (d.Count > d.Exponent) {
    out += fs.DecimalSeparator;
    out.append(d.Digits + d.Exponent, d.Count - d.Exponent);
  }
  return out;
}

// --- The format language -------------------------------------------------------------

enum class Tok { Digit0, DigitHash, Point, Comma, Exponent, Literal, End };

struct Token {
  Tok kind;
  std::string_view text;  // a literal's bytes; an exponent's letter and sign
  // Zeros after the exponent's sign, which set its least number of digits.
  int expZeros = 0;
};

// Walks one section of a format, character by character of the code page in force.
class SectionScanner {
 public:
  // Keeps a view, as do the tokens it returns, so the format text must outlive both.
  explicit SectionScanner(std::string_view s) : FText(s) {}
  Token Next() {
    if (FPos >= FText.size()) return {Tok::End, {}};
    const char c = FText[FPos];
    switch (c) {
      // Once an exponent has been read, place characters are plain text for the rest of the
      // section.
      case '0': ++FPos; return {FInExponent ? Tok::Literal : Tok::Digit0, FText.substr(FPos - 1, 1)};
      case '#': ++FPos; return {FInExponent ? Tok::Literal : Tok::DigitHash, FText.substr(FPos - 1, 1)};
      case '.': ++FPos; return {FInExponent ? Tok::Literal : Tok::Point, FText.substr(FPos - 1, 1)};
      case ',': ++FPos; return {FInExponent ? Tok::Literal : Tok::Comma, FText.substr(FPos - 1, 1)};
      case '"':
      case '\'': {
        const std::size_t close = FText.find(c, FPos + 1);
        // An unclosed quote runs to the end of the section.
        const std::size_t end = close == std::string_view::npos ? FText.size() : close;
        const std::string_view lit = FText.substr(FPos + 1, end - FPos - 1);
        FPos = close == std::string_view::npos ? FText.size() : close + 1;
        return {Tok::Literal, lit};
      }
      case 'E':
      case 'e':
        // An 'E' without a sign behind it is ordinary text, as is a second exponent.
        if (!FInExponent && FPos + 1 < FText.size() &&
            (FText[FPos + 1] == '+' || FText[FPos + 1] == '-')) {
          Token t{Tok::Exponent, FText.substr(FPos, 2)};
          FPos += 2;
          // At most four zeros belong to the exponent; a fifth is printed as a literal.
          while (t.expZeros < 4 && FPos < FText.size() && FText[FPos] == '0') {
            ++t.expZeros;
            ++FPos;
          }
          FInExponent = true;
          return t;
        }
        break;
      default:
        break;
    }
    // A multibyte character is taken whole, so a trail byte that equals a quote or a place
    // character is not mistaken for one.
    const std::size_t n = CharLengthAt(FPos);
    const std::string_view lit = FText.substr(FPos, n);
    FPos += n;
    return {Tok::Literal, lit};
  }

 private:
  std::size_t CharLengthAt(std::size_t i) const {
    if (static_cast<unsigned char>(FText[i]) < 0x80) return 1;
    const AnsiString one(FText.substr(i, 4));
    return CharLength(one, 0);
  }
  std::string_view FText;
  std::size_t FPos = 0;
  bool FInExponent = false;
};

struct SectionLayout {
  int intPlaces = 0;   // digit places before the point
  // In "#0#" the first zero is place 1 of 3, so minInt is 2: a zero forces every place to its
  // right.
  int minInt = 0;      // from the leftmost 0 before the point
  int fracPlaces = 0;  // digit places after the point
  int minFrac = 0;     // up to the rightmost 0 after the point
  bool thousands = false;
  bool scientific = false;
};

// FormatSection needs these totals before it writes anything, then walks the section again with
// the same scanner, so both passes see the same tokens.
SectionLayout Analyse(std::string_view section) {
  SectionLayout l;
  SectionScanner sc(section);
  bool afterPoint = false;
  int firstZero = -1;
  for (Token t = sc.Next(); t.kind != Tok::End; t = sc.Next()) {
    switch (t.kind) {
      case Tok::Digit0:
      case Tok::DigitHash:
        if (afterPoint) {
          ++l.fracPlaces;
          if (t.kind == Tok::Digit0) l.minFrac = l.fracPlaces;
        } else {
          if (t.kind == Tok::Digit0 && firstZero < 0) firstZero = l.intPlaces;
          ++l.intPlaces;
        }
        break;
      case Tok::Point: afterPoint = true; break;
      case Tok::Comma: l.thousands = true; break;
      case Tok::Exponent: l.scientific = true; break;
      default: break;
    }
  }
  if (firstZero >= 0) l.minInt = l.intPlaces - firstZero;
  return l;
}

// Splits a format into at most three sections at ';' outside quotes; what follows a
// third ';' is not read.
int SplitSections(std::string_view fmt, std::string_view out[3]) {
  int n = 0;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    const char c = fmt[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      out[n++] = fmt.substr(start, i - start);
      start = i + 1;
      if (n == 3) return n;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      // Step over the trail bytes of a double-byte character.
      const AnsiString one(fmt.substr(i, 4));
      // One less than the character's length, because the loop adds the last step.
      i += CharLength(one, 0) - 1;
    }
  }
  // The remainder counts even when empty, so the result is from 1 to 3.
  out[n++] = fmt.substr(start);
  return n;
}

// Formats |value| by one section; false when it rounds to zero and the value is not 0.
bool FormatSection(std::string_view section, const SectionLayout& l, double value,
                   bool negative, const TFormatSettings& fs, AnsiString& out) {
  Decimal d = ToDecimal(value);
  std::string intDigits;
  int expValue = 0;
  if (l.scientific) {
    const int significant = std::max(1, l.intPlaces + l.fracPlaces);
    RoundDigits(d, significant);
    if (d.Count > 0) {
      // 12345 by "0.00E+00" rounds to 123 with Exponent 5; one integer place leaves 4, giving
      // 1.23E+04.
      expValue = d.Exponent - l.intPlaces;
      for (int i = 0; i < l.intPlaces; ++i) intDigits += DigitAt(d, i);
    }
    // The fraction follows the integer places.
    d.Exponent = d.Count > 0 ? l.intPlaces : 0;
  } else {
    // Rounding comes before the integer digits are read, because a carry can add one: 9.99 by
    // "0.0" becomes 10.0.
    RoundDigits(d, d.Exponent + l.fracPlaces);
    for (int i = 0; i < d.Exponent; ++i) intDigits += DigitAt(d, i);
  }
  // Leaves before out is touched. A value of 0 does not fail here, so FormatFloat's second call
  // succeeds.
  if (d.Count == 0 && value != 0) return false;
  if (static_cast<int>(intDigits.size()) < l.minInt)
    intDigits.insert(0, static_cast<std::size_t>(l.minInt) - intDigits.size(), '0');
  // Optional places show up to the last non-zero digit: 1.25 by "0.0##" shows two of its three.
  int fracShow = l.minFrac;
  for (int j = l.fracPlaces - 1; j >= fracShow; --j)
    if (DigitAt(d, d.Exponent + j) != '0') {
      fracShow = j + 1;
      break;
    }

  // The sign precedes the section's literals too: -5 by "$0" gives "-$5".
  if (negative) out += '-';
  const int len = static_cast<int>(intDigits.size());
  const bool group = l.thousands && !l.scientific;
  auto emitInt = [&](int from, int to) {
    for (int i = std::max(from, 0); i < to; ++i) {
      out += intDigits[static_cast<std::size_t>(i)];
      // A separator follows a digit when a multiple of three digits remains to its right: 12345
      // becomes 12,345.
      if (group && i < len - 1 && (len - 1 - i) % 3 == 0) out += fs.ThousandSeparator;
    }
  };
  int intSeen = 0, fracSeen = 0;
  bool afterPoint = false, intDone = false;
  auto finishInt = [&] {
    // Covers a section with no place before the point: 12.5 by ".00" still prints its 12.
    if (!intDone) emitInt(0, len);
    intDone = true;
  };
  SectionScanner sc(section);
  for (Token t = sc.Next(); t.kind != Tok::End; t = sc.Next()) {
    switch (t.kind) {
      case Tok::Digit0:
      case Tok::DigitHash:
        if (!afterPoint) {
          // The first place takes every digit the places to its right cannot hold.
          const int at = len - l.intPlaces + intSeen;
          // 1234 by "00" has at = 2, so the first place prints 123 and the second 4. With fewer
          // digits than places, at is negative and emitInt writes nothing.
          emitInt(intSeen == 0 ? 0 : at, at + 1);
          ++intSeen;
          if (intSeen == l.intPlaces) intDone = true;
        } else {
          finishInt();
          if (fracSeen < fracShow) out += DigitAt(d, d.Exponent + fracSeen);
          ++fracSeen;
        }
        break;
      case Tok::Point:
        if (afterPoint) break;
        finishInt();
        afterPoint = true;
        // No separator without a digit behind it: 5 by "0.##" is "5".
        if (fracShow > 0) out += fs.DecimalSeparator;
        break;
      case Tok::Comma: break;
      case Tok::Exponent:
        finishInt();
        out += t.text[0];
        // A minus is shown under both "E+" and "E-"; a plus needs "E+".
        if (expValue < 0) out += '-';
        else if (t.text[1] == '+') out += '+';
        AppendInt(out, std::abs(expValue), std::max(1, t.expZeros));
        break;
      default:
        out.append(t.text);
        break;
    }
  }
  return true;
}

// Created once and kept for the life of the process, so parsing does not depend on the process
// locale.
locale_t CLocale() {
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// On failure value is left as it was. Thousand separators are refused, as are "INF" and "NAN",
// which hold no digits to start from.
bool TryStrToFloat(const AnsiString& s, double& value) {
  const AnsiString& sep = FormatSettings().DecimalSeparator;
  const AnsiString t = Trim(s);
  std::string plain;  // the number as the C locale spells it
  plain.reserve(t.size() + 2);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain += t[i++];
  int digits = 0;
  while (i < t.size() && IsDigit(t[i])) plain += t[i++], ++digits;
  if (!sep.empty() && t.compare(i, sep.size(), sep) == 0) {
    i += sep.size();
    plain += '.';
    while (i < t.size() && IsDigit(t[i])) plain += t[i++], ++digits;
  }
  // Digits on either side of the separator will do, so "5." and ".5" pass but a lone separator
  // fails.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain += t[i++];
    int expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) plain += t[i++], ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != t.size()) return false;
  // strtod_l sets errno on a range error but does not clear it, so an older ERANGE would be
  // misread.
  errno = 0;
  char* end = nullptr;
  const double v = strtod_l(plain.c_str(), &end, CLocale());
  if (end != plain.c_str() + plain.size()) return false;
  // Overflow such as 1e400 is refused; underflow is accepted with the tiny or zero result.
  if (errno == ERANGE && std::isinf(v)) return false;
  value = v;
  return true;
}

double StrToFloat(const AnsiString& s) {
  double v;
  if (!TryStrToFloat(s, v))
    throw EConvertError(Format("'%s' is not a valid floating point value", s.c_str()));
  return v;
}

AnsiString FloatToStr(double value) { return GeneralText(value, FormatSettings()); }

AnsiString FormatFloat(const AnsiString& format, double value) {
  const TFormatSettings& fs = FormatSettings();
  if (const char* special = SpecialText(value)) return special;
  std::string_view sections[3];
  const int n = SplitSections(format, sections);
  // An empty first section selects the general form, whatever the other sections hold.
  if (sections[0].empty()) return GeneralText(value, fs);
  const std::string_view zeroSection = n > 2 && !sections[2].empty() ? sections[2] : sections[0];
  std::string_view section = sections[0];
  // Set when a negative value falls back to the first section. A negative section of its own
  // writes its own sign: -5 by "0;(0)" gives "(5)".
  bool minus = false;
  if (value == 0) section = zeroSection;
  else if (value < 0 && n > 1 && !sections[1].empty()) section = sections[1];
  else minus = value < 0;
  SectionLayout layout = Analyse(section);
  // Beyond 18 integer digits only an exponent keeps the number readable.
  if (!layout.scientific && std::fabs(value) >= 1e18) return GeneralText(value, fs);
  AnsiString out;
  if (FormatSection(section, layout, value, minus, fs, out)) return out;
  // What rounds to zero is shown as zero, without a sign.
  out.clear();
  // The layout must match the section being printed, so it is computed anew. -0.001 by "0.00" ends
  // here as "0.00".
  layout = Analyse(zeroSection);
  FormatSection(zeroSection, layout, 0.0, false, fs, out);
  return out;
}
