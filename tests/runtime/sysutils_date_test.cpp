/*
 * Checks the run time's date and time values as numbers, as text and as formats. A TDateTime
 * counts whole days from 1899-12-30 and holds the time of day as a fraction. Tests go from
 * encoding and decoding, through FormatDateTime, to StrToDate and StrToDateTime, and end with
 * building formats from strftime patterns. The text functions take separators, names and field
 * order from shared format settings, so a test that depends on them constructs a
 * FormatSettingsScope before its first conversion. Many tests loop over a table and echo the
 * failing case's input.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "sysutils.h"
#include "sysutils_locale.h"
#include "test_util.h"

namespace {

// 2026-03-05, a Thursday, at 14:07:09.045.
const TDateTime kThursday = EncodeDate(2026, 3, 5) + EncodeTime(14, 7, 9, 45);

TEST(DateTime, DaysCountFrom18991230) {
  struct { int y, m, d; double want; } cases[] = {
      {1899, 12, 30, 0}, {1900, 1, 1, 2},           {2000, 2, 29, 36585},
      {2026, 3, 5, 46086}, {1, 1, 1, -693593},      {9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.want) << c.y;
  // A quarter of a day is exact in binary, so 06:00 can be compared as 0.25; the time with
  // milliseconds in the next check needs a tolerance.
  EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
  EXPECT_NEAR(kThursday - 46086, (14 * 3600 + 7 * 60 + 9.045) / 86400, 1e-9);
  int y, m, d, h, n, s, ms;
  DecodeDate(kThursday, y, m, d);
  DecodeTime(kThursday, h, n, s, ms);
  EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, ms}), (std::vector<int>{2026, 3, 5, 14, 7, 9, 45}));
  // Days of the week run from 1 for Sunday to 7 for Saturday: a Thursday gives 5, and day 0, a
  // Saturday, gives 7.
  EXPECT_EQ(DayOfWeek(kThursday), 5);
  EXPECT_EQ(DayOfWeek(0), 7);
  // Before day 0 the whole part counts back and the fraction forward: 1899-12-29 06:00.
  DecodeDate(-1.25, y, m, d);
  DecodeTime(-1.25, h, n, s, ms);
  EXPECT_EQ((std::vector<int>{y, m, d, h}), (std::vector<int>{1899, 12, 29, 6}));
  // A time that rounds up to midnight is the next day.
  DecodeDate(46086.9999999999, y, m, d);
  // The value lies 1e-10 of a day, about 9 microseconds, before midnight, which is less than half
  // a millisecond. DecodeDate and DecodeTime must both carry here, or the pair would read as
  // midnight at the start of the 5th.
  DecodeTime(46086.9999999999, h, n, s, ms);
  EXPECT_EQ((std::vector<int>{d, h, n, s, ms}), (std::vector<int>{6, 0, 0, 0, 0}));
}

TEST(DateTime, EncodingRejectsWhatNoCalendarHas) {
  // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 in the test
  // above has one. Years 0 and 10000 lie just outside the range 1 to 9999.
  struct { int y, m, d; } dates[] = {{2026, 2, 29}, {2024, 2, 30}, {1900, 2, 29}, {0, 1, 1},
                                      {10000, 1, 1}, {2026, 13, 1}, {2026, 4, 31}, {2026, 1, 0}};
  for (const auto& c : dates) EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError) << c.m;
  EXPECT_EQ(EncodeDate(2024, 2, 29), 45351);
  try {
    EncodeTime(24, 0, 0, 0);
    // Reached only when nothing was thrown; without it a call that accepts hour 24 would let the
    // test pass.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Invalid argument to time encode");
  }
}

TEST(DateTime, NowIsTheLocalClock) {
  const time_t before = time(nullptr);
  const TDateTime now = Now();
  const TDateTime today = Date();
  tm local{};
  localtime_r(&before, &local);
  // tm_sec may be 60 in a leap second, so it is capped at 59 to stay a valid argument for
  // EncodeTime.
  const TDateTime expected =
      EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
      EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), 0);
  // time() drops the fraction of the second, so Now() may be almost a second ahead even without
  // delay; two seconds leave room for that and for the calls in between.
  EXPECT_NEAR(now, expected, 2.0 / 86400);
  EXPECT_EQ(today, std::floor(today));
  EXPECT_LE(now - today, 1.0);
  EXPECT_EQ(DateToStr(Now()), DateToStr(Date()));
}

TEST(FormatDateTime, TokensOfTheFormatLanguage) {
  FormatSettingsScope scope(TFormatSettings{});
  // The same letters can mean different fields. "mm" is the minute when an hour field comes before
  // it ("hh:mm" gives 14:07) and the month otherwise ("mm hh" gives 03 14). An am/pm marker
  // anywhere in the format turns the hour to the 12-hour clock, even when it follows the hour.
  // "am/pm" and "a/p" keep the format's own letter case, hence "pM", while "ampm" takes the text
  // from the settings. Quoted text is copied, and an empty format acts as "c".
  struct { const char* format; const char* want; } cases[] = {
      {"yyyy-mm-dd", "2026-03-05"},
      {"d/m/yy", "5/3/26"},
      {"y", "26"},
      {"dd.mm.yyyy", "05.03.2026"},
      {"ddd, mmm d", "Thu, Mar 5"},
      {"dddd mmmm", "Thursday March"},
      {"ddddd", "03/05/26"},
      {"dddddd", "Thursday March 5 2026"},
      {"c", "03/05/26 14:07:09"},
      {"", "03/05/26 14:07:09"},
      {"h:n:s", "14:7:9"},
      {"hh:nn:ss.zzz", "14:07:09.045"},
      {"z", "45"},
      {"hh:mm", "14:07"},
      {"h mm", "14 07"},
      {"mm hh", "03 14"},
      {"hh:mm am/pm", "02:07 pm"},
      {"h:nn AM/PM", "2:07 PM"},
      {"h:nn Am/pM", "2:07 pM"},
      {"h:nn a/p", "2:07 p"},
      {"h:nn A/P", "2:07 P"},
      {"h:nn ampm", "2:07 PM"},
      {"t", "14:07"},
      {"tt", "14:07:09"},
      {"'Day' d", "Day 5"},
      {"\"at\" hh", "at 14"},
      {"'hh' \"mm\"", "hh mm"},
      {"YYYY-MM-DD HH:NN", "2026-03-05 14:07"},
      {"dd#mm!", "05#03!"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDateTime(c.format, kThursday), c.want) << '"' << c.format << '"';
}

TEST(FormatDateTime, HalfDaysMidnightAndSeparators) {
  TFormatSettings fs;
  // In a format, "/" and ":" are placeholders for these separators, so "yyyy/mm/dd" comes out as
  // 2026-03-05.
  fs.DateSeparator = "-";
  fs.TimeSeparator = ".";
  fs.TimeAMString = "vorm.";
  fs.TimePMString = "nachm.";
  FormatSettingsScope scope(fs);
  const TDateTime day = EncodeDate(2026, 3, 5);
  // On the 12-hour clock, hour 0 shows as 12 am and hour 12 as 12 pm. The custom half-day texts
  // appear for "ampm" but not for a spelled-out "am/pm". The format "c" leaves the time out when
  // the fraction is zero, so midnight prints the date alone, while noon prints both.
  struct { TDateTime value; const char* format; const char* want; } cases[] = {
      {day + EncodeTime(0, 30, 0, 0), "h:nn am/pm", "12.30 am"},
      {day + EncodeTime(12, 0, 0, 0), "h:nn am/pm", "12.00 pm"},
      {day + EncodeTime(11, 59, 0, 0), "hh ampm", "11 vorm."},
      {day + EncodeTime(23, 0, 0, 0), "hh ampm", "11 nachm."},
      {day, "c", "03-05-26"},
      {day, "yyyy/mm/dd", "2026-03-05"},
      {day + 0.5, "c", "03-05-26 12.00.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, c.value), c.want) << c.format;
}

TEST(FormatDateTime, NoDateAndTimeIsAClearError) {
  // The last two values are the first whole days outside the calendar: 2958465 is 9999-12-31 and
  // -693593 is 0001-01-01. The upper limit applies to the day, not the number, so 2958465.5, noon
  // on the last day, still formats below.
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 1e20, 2958466, -693594};
  for (double v : bad) {
    EXPECT_THROW(FormatDateTime("yyyy", v), EConvertError) << v;
    EXPECT_THROW(DateToStr(v), EConvertError) << v;
  }
  try {
    FormatDateTime("c", std::numeric_limits<double>::quiet_NaN());
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'NAN' is not a valid date and time");
  }
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", 2958465.5), "9999-12-31");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", -693593), "0001-01-01");
}

TEST(StrToDate, ReadsTheShortDateFormatsOrder) {
  FormatSettingsScope scope(TFormatSettings{});
  int year, m, d;
  // A date without a year is read as one in the current year, so the expected values need today's
  // year.
  DecodeDate(Date(), year, m, d);
  // Blanks around the text and around separators are skipped, and one separator may follow the day
  // when the year is left out. The result 0 is a valid date, 12/30/1899, so it cannot serve as a
  // sign of failure.
  struct { const char* s; TDateTime want; } cases[] = {
      {"03/05/2026", EncodeDate(2026, 3, 5)},
      {" 3/5/2026 ", EncodeDate(2026, 3, 5)},
      {"3 / 5 / 2026", EncodeDate(2026, 3, 5)},
      {"12/31/9999", EncodeDate(9999, 12, 31)},
      {"2/29/2024", EncodeDate(2024, 2, 29)},
      {"3/5", EncodeDate(year, 3, 5)},
      {"3/5/", EncodeDate(year, 3, 5)},
      {"12/30/1899", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToDate(c.s), c.want) << c.s;
  const char* bad[] = {"",          "3",        "3/",         "2/30/2026", "13/1/2026",
                       "0/1/2026",  "3/5/2026 10:00", "a/b/c", "3-5-2026",  "3/5/2026/7",
                       "3//5",      "3/5/10000", "3/5/x",     "/3/5/2026", "99999999999/1/1"};
  for (const char* s : bad) {
    // Seven is an arbitrary marker: a failed read must leave the caller's variable as it was.
    TDateTime v = 7;
    EXPECT_FALSE(TryStrToDate(s, v)) << '"' << s << '"';
    EXPECT_EQ(v, 7);
  }
  try {
    StrToDate("30.12.");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'30.12.' is not a valid date");
  }
}

// With a window of 50, a two-digit year falls between 50 years back and 49 years ahead. If the
// current year is 2026, that is 1976 to 2075: 75 reads as 2075 and 76 as 1976. The expected years
// are computed from today's date, so the test does not age.
TEST(StrToDate, TwoDigitYearsLieInTheCenturyWindow) {
  TFormatSettings fs;
  int year, m, d;
  DecodeDate(Date(), year, m, d);
  auto read = [](int yy) {
    int y, mm, dd;
    // The padding to two digits matters, since the count of digits decides whether the window
    // applies; year 0 has to be typed as "00".
    DecodeDate(StrToDate(Format("1/2/%02d", yy)), y, mm, dd);
    return y;
  };
  fs.TwoDigitYearCenturyWindow = 50;
  {
    FormatSettingsScope scope(fs);
    EXPECT_EQ(read((year + 49) % 100), year + 49);
    EXPECT_EQ(read((year + 50) % 100), year - 50);
    EXPECT_EQ(read(year % 100), year);
    // Three digits are a year as written.
    int y;
    DecodeDate(StrToDate("1/2/026"), y, m, d);
    EXPECT_EQ(y, 26);
  }
  // A window of 0 turns the sliding range off and puts two-digit years in the current century: in
  // 2026, 99 reads as 2099. The integer division by 100 cuts the year to the start of its century.
  fs.TwoDigitYearCenturyWindow = 0;
  FormatSettingsScope scope(fs);
  EXPECT_EQ(read(99), year / 100 * 100 + 99);
  EXPECT_EQ(read(0), year / 100 * 100);
}

TEST(DatesByLocale, GermanOrderAndSeparator) {
  FormatSettingsScope scope(GermanFormatSettings());
  int year, m, d;
  DecodeDate(Date(), year, m, d);
  EXPECT_EQ(StrToDate("05.03.2026"), EncodeDate(2026, 3, 5));
  // The order day, month, year comes from the German short date format; the closing point is
  // accepted both without a year and after one.
  EXPECT_EQ(StrToDate("5.3."), EncodeDate(year, 3, 5));
  EXPECT_EQ(StrToDate("31.12.2026."), EncodeDate(2026, 12, 31));
  TDateTime v;
  EXPECT_FALSE(TryStrToDate("03/05/2026", v));
  EXPECT_FALSE(TryStrToDate("31.02.2026", v));
  EXPECT_EQ(DateToStr(kThursday), "05.03.2026");
  EXPECT_EQ(FormatDateTime("dddddd", kThursday), "Donnerstag, 5. M\xC3\xA4rz 2026");
  EXPECT_EQ(FormatDateTime("ddd dd/mmm", kThursday), "Do 05.Mrz");
  // The editor's normalisation of a typed date.
  EXPECT_EQ(DateToStr(StrToDate(" 5.3.2026")), "05.03.2026");
  EXPECT_EQ(StrToDateTime("05.03.2026 14:07"), EncodeDate(2026, 3, 5) + EncodeTime(14, 7, 0, 0));
}

TEST(DatesByLocale, FormatsWithLiteralsBetweenTheirFields) {
  // The literals between the fields are three-byte UTF-8 characters, so the code page has to be
  // UTF-8 while they are formatted and read.
  CodePageScope cp(CP_UTF8);
  TFormatSettings fs;
  const TLocaleFormat date = DateFormatFromStrftime("%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5");
  fs.ShortDateFormat = date.Format;
  fs.DateSeparator = date.Separator;
  FormatSettingsScope scope(fs);
  // The strings are split because a hex escape takes in all hex digits that follow: "\xB4" joined
  // to "03" would become one oversized escape.
  EXPECT_EQ(DateToStr(kThursday), "2026\xE5\xB9\xB4" "03\xE6\x9C\x88" "05\xE6\x97\xA5");
  EXPECT_EQ(StrToDate("2026\xE5\xB9\xB4" "3\xE6\x9C\x88" "5\xE6\x97\xA5"), EncodeDate(2026, 3, 5));
  // The separator is accepted in place of the literals, as long as the fields keep the format's
  // order of year, month, day.
  EXPECT_EQ(StrToDate("2026/3/5"), EncodeDate(2026, 3, 5));
}

TEST(StrToDateTime, DateTimeOrEitherAlone) {
  FormatSettingsScope scope(TFormatSettings{});
  const TDateTime day = EncodeDate(2026, 3, 5);
  // With a half-day marker an hour may stand alone, as in "2 p"; without one, "10" is rejected
  // below. Fraction digits past the third do not reach the result: .0451 gives 45 ms. Before day 0
  // the time is taken away from the day number, so 12/29/1899 06:00 is -1 - 0.25 = -1.25, not
  // -0.75.
  struct { const char* s; TDateTime want; } cases[] = {
      {"03/05/2026 14:07:09", day + EncodeTime(14, 7, 9, 0)},
      {"03/05/2026  14:07", day + EncodeTime(14, 7, 0, 0)},
      {"03/05/2026 2:07 PM", day + EncodeTime(14, 7, 0, 0)},
      {"03/05/2026 12:07 am", day + EncodeTime(0, 7, 0, 0)},
      {"03/05/2026 12:07 pm", day + EncodeTime(12, 7, 0, 0)},
      {"03/05/2026 2 p", day + EncodeTime(14, 0, 0, 0)},
      {"03/05/2026 2:07:09.5 pm", day + EncodeTime(14, 7, 9, 500)},
      {"03/05/2026 14:07:09.0451", day + EncodeTime(14, 7, 9, 45)},
      {"14:07:09.1234567890123", EncodeTime(14, 7, 9, 123)},
      {"03/05/2026", day},
      {"14:07", EncodeTime(14, 7, 0, 0)},
      {" 9:05:01 ", EncodeTime(9, 5, 1, 0)},
      {"12/29/1899 06:00", -1.25},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToDateTime(c.s), c.want) << c.s;
  // A marker limits the hour to 1 to 12, which rules out both "13:00 PM" and "0:10 am".
  const char* bad[] = {"", "03/05/2026 25:00", "03/05/2026 10:60", "13:00 PM", "0:10 am",
                       "03/05/2026 x", "10", "03/05/2026 10:", "10:00:61", "10:00 10:00"};
  for (const char* s : bad) {
    TDateTime v = 7;
    EXPECT_FALSE(TryStrToDateTime(s, v)) << '"' << s << '"';
  }
  try {
    StrToDateTime("soon");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'soon' is not a valid date and time");
  }
  // The display mask of a date column: read, then shown by the mask.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", StrToDateTime("3/5/2026 2:07 pm")),
            "2026-03-05 14:07");
}

TEST(LocaleFormats, StrftimeFormatsBecomeTheRunTimesFormats) {
  // The locale's separator is returned apart and written as "/" in the format, so "%d.%m.%Y" gives
  // "dd/mm/yyyy" with ".". A blank does not count as a separator; "/" is then the default.
  // Characters such as those in the last case become quoted literals.
  struct { const char* fmt; const char* format; const char* sep; } dates[] = {
      {"%m/%d/%y", "mm/dd/yy", "/"},
      {"%d.%m.%Y", "dd/mm/yyyy", "."},
      {"%Y-%m-%d", "yyyy/mm/dd", "-"},
      {"%F", "yyyy/mm/dd", "-"},
      {"%D", "mm/dd/yy", "/"},
      {"%e/%m/%Y", "d/mm/yyyy", "/"},
      {"%-d.%-m.%Y", "d/m/yyyy", "."},
      {"%Y. %m. %d.", "yyyy/ mm/ dd/", "."},
      {"%d %b %Y", "dd mmm yyyy", "/"},
      {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5",
       "yyyy\"\xE5\xB9\xB4\"mm\"\xE6\x9C\x88\"dd\"\xE6\x97\xA5\"", "/"},
  };
  for (const auto& c : dates) {
    const TLocaleFormat f = DateFormatFromStrftime(c.fmt);
    EXPECT_EQ(f.Format, c.format) << c.fmt;
    EXPECT_EQ(f.Separator, c.sep) << c.fmt;
  }
  // Minutes become "nn", which cannot be taken for the month. The short format drops the seconds
  // with the separator before them or the literal after them, but keeps the half-day marker.
  struct { const char* fmt; const char* format; const char* sep; const char* shortFormat; } times[] = {
      {"%H:%M:%S", "hh:nn:ss", ":", "hh:nn"},
      {"%T", "hh:nn:ss", ":", "hh:nn"},
      {"%I:%M:%S %p", "hh:nn:ss ampm", ":", "hh:nn ampm"},
      {"%r", "hh:nn:ss ampm", ":", "hh:nn ampm"},
      {"%H.%M.%S", "hh:nn:ss", ".", "hh:nn"},
      {"%H\xE6\x97\xB6%M\xE5\x88\x86%S\xE7\xA7\x92",
       "hh\"\xE6\x97\xB6\"nn\"\xE5\x88\x86\"ss\"\xE7\xA7\x92\"", ":",
       "hh\"\xE6\x97\xB6\"nn\"\xE5\x88\x86\""},
  };
  for (const auto& c : times) {
    const TLocaleFormat f = TimeFormatFromStrftime(c.fmt);
    EXPECT_EQ(f.Format, c.format) << c.fmt;
    EXPECT_EQ(f.Separator, c.sep) << c.fmt;
    EXPECT_EQ(ShortTimeFormatFromStrftime(c.fmt), c.shortFormat) << c.fmt;
  }
  // These patterns hold date and time together; the time and zone fields are dropped with their
  // literals, and abbreviated names (%a, %b) become the full ones (dddd, mmmm).
  struct { const char* fmt; const char* format; } longDates[] = {
      {"%a %b %e %H:%M:%S %Y", "dddd mmmm d yyyy"},
      {"%a %d %b %Y %T %Z", "dddd dd mmmm yyyy"},
      {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5 %A %H\xE6\x97\xB6%M\xE5\x88\x86%S\xE7\xA7\x92",
       "yyyy\"\xE5\xB9\xB4\"mm\"\xE6\x9C\x88\"dd\"\xE6\x97\xA5\" dddd"},
  };
  for (const auto& c : longDates) EXPECT_EQ(LongDateFormatFromStrftime(c.fmt), c.format) << c.fmt;
}

TEST(LocaleFormats, TheCLocaleReadsAsEnglish) {
  // The tests run in the C locale or one of its UTF-8 forms.
  const char* lang = std::getenv("LC_ALL");
  // An LC_ALL that is unset or empty gives way to LANG. If both are, the test runs, since the C
  // locale is then expected.
  if (!lang || !*lang) lang = std::getenv("LANG");
  // Searching backwards from position 0 can match only at the start, so this accepts "C" as well
  // as "C.UTF-8".
  if (lang && *lang && std::string(lang).rfind("C", 0) != 0 && std::string(lang) != "POSIX")
    GTEST_SKIP() << "locale " << lang;
  const TFormatSettings fs = LocaleFormatSettings();
  EXPECT_EQ(fs.DecimalSeparator, ".");
  EXPECT_EQ(fs.ThousandSeparator, ",");
  EXPECT_EQ(fs.ShortDateFormat, "mm/dd/yy");
  EXPECT_EQ(fs.DateSeparator, "/");
  EXPECT_EQ(fs.LongTimeFormat, "hh:nn:ss");
  EXPECT_EQ(fs.LongMonthNames[0], "January");
  // The name arrays start at index 0 with Sunday and January, whereas DayOfWeek starts at 1.
  EXPECT_EQ(fs.ShortDayNames[0], "Sun");
}

}  // namespace
