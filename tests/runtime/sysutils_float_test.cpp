/*
 * Checks how floating point numbers are read from text and written back, both in shortest form by
 * FloatToStr and by a picture format in FormatFloat. Most FormatFloat tests fill a table of
 * FormatCase rows and hand it to ExpectFormats, which reports each mismatch with its format and
 * value. The format language always writes "." and ",", while the characters that appear in the
 * output come from the format settings, so the locale tests construct a FormatSettingsScope first.
 * Values are cut to fifteen significant digits before they are laid out, which explains many of
 * the expected texts.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "sysutils.h"
#include "test_util.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FormatCase {
  const char* format;
  double value;
  const char* want;
};

void ExpectFormats(const FormatCase* cases, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_EQ(FormatFloat(cases[i].format, cases[i].value), cases[i].want)
        << "format \"" << cases[i].format << "\" value " << cases[i].value;
}

TEST(StrToFloat, ReadsSignDigitsPointAndExponent) {
  // Leading zeros do not make a number octal. A value too small for a double, 1e-400, reads as 0,
  // whereas one too large, 1e400, is an error in the next test.
  struct { const char* s; double want; } cases[] = {
      {"1.5", 1.5},      {" -2.25 ", -2.25}, {"+3", 3},         {".5", 0.5},
      {"5.", 5},         {"1e3", 1000},      {"1E-3", 0.001},   {"2.5e+2", 250},
      {"00012", 12},     {"1e-400", 0},      {"\t7\r\n", 7},
      {"1.7976931348623157e308", DBL_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToFloat(c.s), c.want) << c.s;
  // Zero and negative zero compare equal, so only the sign bit can show that the minus was kept.
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
}

TEST(StrToFloat, RejectsWhatIsNoNumberWithTheSystemsMessage) {
  // Thousands separators are refused in input although FormatFloat writes them, and so are the
  // texts INF and NAN that FloatToStr produces.
  const char* bad[] = {"",    " ",  ".",   "-",    "+.",   "1,5",  "1.5.6", "1e",
                       "1e+", "e5", "1 000", "abc", "1.5x", "1e400", "-1e400", "INF",
                       "NAN", "0x10", "1,000.5", "$5", "--1", "1e5.5"};
  for (const char* s : bad) {
    double v = 42;
    EXPECT_FALSE(TryStrToFloat(s, v)) << '"' << s << '"';
    EXPECT_EQ(v, 42) << "a failed read leaves the value: " << s;
  }
  try {
    StrToFloat(" 12abc");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.ClassName(), "EConvertError");
    EXPECT_EQ(e.Message(), "' 12abc' is not a valid floating point value");
  }
}

TEST(FloatToStr, ShortestTextOfFifteenDigits) {
  // Rounding to fifteen digits comes before the choice of notation: 999999999999999.9 rounds up to
  // 1E15 and so takes the exponent, while 123456789012345 still fits without one. On the small
  // side, 0.0001 is written out and 0.00001 becomes 1E-5. Negative zero loses its sign.
  struct { double value; const char* want; } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1.5, "1.5"},
      {-1.5, "-1.5"},
      {100, "100"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.9, "1E15"},
      {1e15, "1E15"},
      {1234567890123456.0, "1.23456789012346E15"},
      {0.0001, "0.0001"},
      {0.000123, "0.000123"},
      {0.00001, "1E-5"},
      {-1.5e-10, "-1.5E-10"},
      {1e100, "1E100"},
      {DBL_MAX, "1.79769313486232E308"},
      {5e-324, "4.94065645841247E-324"},
      {kNaN, "NAN"},
      {kInf, "INF"},
      {-kInf, "-INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.want) << c.value;
}

TEST(FormatFloat, DigitPlacesPointAndThousands) {
  // Digits that exceed the places go in front of the first one, so "##0" still shows 12345 in
  // full. Literals between places keep their position from the right: 1234567 in "000-0000" gives
  // 123-4567. A second point is ignored, which makes "0.00.00" four decimals. "%" is a plain
  // literal and does not multiply by 100, and an "E" without a sign after it is no exponent.
  const FormatCase cases[] = {
      {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"#,##0.00", 0, "0.00"},
      {"#,##0.00", -1234.5, "-1,234.50"},
      {"#,##0.00", 12, "12.00"},
      {"#,##0", 1234, "1,234"},
      {"#,##0", 123, "123"},
      {"#,##0", 123456, "123,456"},
      {"0", 1234567, "1234567"},
      {"000", 7, "007"},
      {"000,000", 5, "000,005"},
      {"000-0000", 1234567, "123-4567"},
      {"##0", 12345, "12345"},
      {"#", 0, ""},
      {"#.##", 0.5, ".5"},
      {".00", 12.5, "12.50"},
      {"0.##", 1, "1"},
      {"0.##", 1.2, "1.2"},
      {"0.0#", 1, "1.0"},
      {"0.#0", 1.5, "1.50"},
      {"0.00.00", 1.5, "1.5000"},
      {"'$'#,##0.00", 1234.5, "$1,234.50"},
      {"#,##0.00 \"kg\"", 2, "2.00 kg"},
      {"0.0 E", 1.5, "1.5 E"},
      {"0.0'E+'", 1.5, "1.5E+"},
      {"0%", 5, "5%"},
      {"x", 5, "x"},
  };
  ExpectFormats(cases, std::size(cases));
}

TEST(FormatFloat, RoundsHalfAwayFromZeroFromFifteenDigits) {
  // As a double, 1.005 lies slightly below its decimal value and would round down to 1.00; taken
  // to fifteen digits first it is 1.00500000000000 and rounds up to 1.01. A carry may add a digit
  // and with it a separator, as 999.995 becoming 1,000.00 shows.
  const FormatCase cases[] = {
      {"0", 0.5, "1"},          {"0", 1.5, "2"},          {"0", 2.5, "3"},
      {"0", -2.5, "-3"},        {"0", 0.49, "0"},         {"0.00", 0.125, "0.13"},
      {"0.00", 1.005, "1.01"},  {"0.00", 2.675, "2.68"},  {"0.00", -2.675, "-2.68"},
      {"#,##0.00", 0.005, "0.01"}, {"#,##0.00", 999.995, "1,000.00"},
      {"0.0", 9.96, "10.0"},    {"0", 999999.5, "1000000"},
  };
  ExpectFormats(cases, std::size(cases));
}

TEST(FormatFloat, ZeroNegativeZeroAndWhatRoundsToZero) {
  // The section and sign follow the rounded result, not the raw value: -0.001 at two decimals is
  // zero, so it uses the zero section, or the first section without a minus if there is none.
  // -0.005 rounds to -0.01 and keeps its sign.
  const FormatCase cases[] = {
      {"#,##0.00", -0.0, "0.00"},
      {"#,##0.00", -0.004, "0.00"},
      {"#,##0.00", -0.005, "-0.01"},
      {"0.00;(0.00);zero", -0.0, "zero"},
      {"0.00;(0.00);zero", -0.001, "zero"},
      {"0.00;(0.00);zero", 0.001, "zero"},
      {"0.00;(0.00)", -0.001, "0.00"},
      {"0", -0.4, "0"},
  };
  ExpectFormats(cases, std::size(cases));
}

TEST(FormatFloat, SectionsPositiveNegativeZero) {
  // An empty negative or zero section falls back to the first, which then adds the minus itself.
  // An empty first section gives the FloatToStr form even if a negative section exists: ";(0)"
  // shows -5 as "-5". A quoted semicolon does not split sections, and a fourth section is ignored.
  const FormatCase cases[] = {
      {"0.00;(0.00)", 5, "5.00"},
      {"0.00;(0.00)", -5, "(5.00)"},
      {"0.00;(0.00)", 0, "0.00"},
      {"0.00;(0.00);zero", 0, "zero"},
      {"0.00;(0.00);zero", -1.5, "(1.50)"},
      {"0.00;;zero", -5, "-5.00"},
      {"0.00;(0.00);", 0, "0.00"},
      {"0.00;-0.0;z;ignored", 0, "z"},
      {"0.00';'x;(0)", 1, "1.00;x"},
      {"0.00\";\"x;(0)", -1, "(1)"},
      {"", 1.5, "1.5"},
      {";(0)", -5, "-5"},
  };
  ExpectFormats(cases, std::size(cases));
}

TEST(FormatFloat, Exponents) {
  // The places before the point set how many digits the mantissa has there: "00.0E+0" turns 1234.5
  // into 12.3E+2. "E+" shows the sign of the exponent in both directions, "E-" only when negative,
  // and the zeros after it give the least number of digits. A mantissa that rounds up to 10 is
  // shifted again, so 9.999 becomes 1.00E+01.
  const FormatCase cases[] = {
      {"0.00E+00", 1234.5, "1.23E+03"},
      {"0.00E+00", 0.00012345, "1.23E-04"},
      {"0.00E-00", 1234.5, "1.23E03"},
      {"0.00e-0", 0.00012345, "1.23e-4"},
      {"0.00e+0000", 1234.5, "1.23e+0003"},
      {"0.00E+00", 0, "0.00E+00"},
      {"0.00E+00", -1234.5, "-1.23E+03"},
      {"00.0E+0", 1234.5, "12.3E+2"},
      {"0.00E+00", 9.999, "1.00E+01"},
      {"0.##E+00", 1000, "1E+03"},
      {"0.00E+00", 1e-300, "1.00E-300"},
      {"0.00E+00", DBL_MAX, "1.80E+308"},
      {"0.00E+00", 5e-324, "4.94E-324"},
  };
  ExpectFormats(cases, std::size(cases));
}

TEST(FormatFloat, HugeTinyAndSpecialValues) {
  // A very large value such as 1e20 leaves the format aside and prints as FloatToStr would. Below
  // that, digits after the fifteenth are filled with zeros. NAN and INF ignore the sections, so
  // negative infinity gets a minus, not parentheses.
  const FormatCase cases[] = {
      {"#,##0.00", 1e20, "1E20"},
      {"#,##0.00", -1e300, "-1E300"},
      {"#,##0.00", 123456789012345678.0, "123,456,789,012,346,000.00"},
      {"#,##0.00", 1e-300, "0.00"},
      {"0.00", 5e-324, "0.00"},
      {"0.00", -5e-324, "0.00"},
      {"#,##0.00", kNaN, "NAN"},
      {"#,##0.00", kInf, "INF"},
      {"0.00;(0.00);zero", -kInf, "-INF"},
  };
  ExpectFormats(cases, std::size(cases));
}

TEST(NumbersByLocale, GermanDecimalCommaAndThousandPoints) {
  FormatSettingsScope scope(GermanFormatSettings());
  const FormatCase cases[] = {
      {"#,##0.00", 1234567.891, "1.234.567,89"},
      {"#,##0.00", -0.5, "-0,50"},
      {"0.00E+00", 1234.5, "1,23E+03"},
      {"0.##", 2, "2"},
  };
  ExpectFormats(cases, std::size(cases));
  EXPECT_EQ(FloatToStr(1.5), "1,5");
  EXPECT_EQ(FloatToStr(-1.5e-10), "-1,5E-10");
  EXPECT_EQ(StrToFloat(" 1,5 "), 1.5);
  EXPECT_EQ(StrToFloat("-1,25e2"), -125);
  double v;
  EXPECT_FALSE(TryStrToFloat("1.5", v));
  // The point is the thousands separator here, and reading rejects it just as it rejects the comma
  // under the default settings.
  EXPECT_FALSE(TryStrToFloat("1.000,5", v));
  // The editor's normalisation reads and writes by the same rules.
  EXPECT_EQ(FloatToStr(StrToFloat("0012,50")), "12,5");
}

TEST(NumbersByLocale, SeparatorsOfMoreThanOneByte) {
  TFormatSettings fs;
  fs.ThousandSeparator = "\xC2\xA0";  // a no-break space in UTF-8
  fs.DecimalSeparator = "\xD9\xAB";   // the Arabic decimal separator
  FormatSettingsScope scope(fs);
  CodePageScope cp(CP_UTF8);
  // The string pieces stay apart so that the digits after "\xA0" are not read as part of the hex
  // escape.
  EXPECT_EQ(FormatFloat("#,##0.00", 1234567.5), "1\xC2\xA0" "234\xC2\xA0" "567\xD9\xAB" "50");
  EXPECT_EQ(StrToFloat("2\xD9\xAB" "5"), 2.5);
}

TEST(FormatFloat, LiteralsWalkTheCodePageCharacterByCharacter) {
  CodePageScope cp(936);
  // 0x81 0x45 is one character whose trail byte reads as 'E': no exponent here.
  EXPECT_EQ(FormatFloat("0.0\x81\x45+0", 1.5), "1.5\x81\x45+0");
  // A double-byte literal (0xD4 0xAA) in both sections.
  EXPECT_EQ(FormatFloat("0\xD4\xAA;(0)\xD4\xAA", -3), "(3)\xD4\xAA");
}

}  // namespace
