// Dates and times: the day count, the clock, reading dates by the locale's short date
// format and the date-time format language.
#include <time.h>

#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "sysutils.h"

namespace {

constexpr long kMsPerDay = 86400000;
// Day numbers of 0001-01-01 and of the day after 9999-12-31.
constexpr double kFirstDay = -693593;
constexpr double kEndDay = 2958466;

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar.
long DaysFromCivil(long y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// TDateTime day 0, 1899-12-30, counted from 1970-01-01.
constexpr long kDayZero = -25569;

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool TryEncodeDate(int y, int m, int d, TDateTime& out) {
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
  out = static_cast<double>(DaysFromCivil(y, m, d) - kDayZero);
  return true;
}

bool TryEncodeTime(int h, int n, int s, int ms, TDateTime& out) {
  if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
    return false;
  out = (h * 3600000.0 + n * 60000.0 + s * 1000.0 + ms) / kMsPerDay;
  return true;
}

// A date and a time of day as one value: before day 0 the time still counts forward.
TDateTime Combine(TDateTime date, TDateTime time) {
  return date < 0 ? date - time : date + time;
}

struct DateParts {
  int y, m, d, h, n, s, ms;
  int dow;  // 1 = Sunday
};

bool Decode(TDateTime v, DateParts& p) {
  if (!(v >= kFirstDay && v < kEndDay)) return false;
  long day = static_cast<long>(std::trunc(v));
  long ms = std::lround(std::fabs(v - static_cast<double>(day)) * kMsPerDay);
  if (ms >= kMsPerDay) {
    // Rounded up to midnight: the next day, or the last moment of the day before it.
    if (v >= 0 && day + 1 < static_cast<long>(kEndDay)) {
      ++day;
      ms = 0;
    } else {
      ms = kMsPerDay - 1;
    }
  }
  CivilFromDays(day + kDayZero, p.y, p.m, p.d);
  p.h = static_cast<int>(ms / 3600000);
  p.n = static_cast<int>(ms / 60000 % 60);
  p.s = static_cast<int>(ms / 1000 % 60);
  p.ms = static_cast<int>(ms % 1000);
  // 1899-12-30 was a Saturday.
  p.dow = static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
  return true;
}

DateParts DecodeOrThrow(TDateTime v) {
  DateParts p;
  if (!Decode(v, p))
    throw EConvertError(
        Format("'%s' is not a valid date and time", FloatToStr(v).c_str()));
  return p;
}

int CurrentYear() {
  DateParts p;
  Decode(Now(), p);
  return p.y;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool StartsWithNoCase(std::string_view s, std::size_t i, std::string_view word) {
  if (word.empty() || s.size() - i < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k)
    if (Upper(s[i + k]) != Upper(word[k])) return false;
  return true;
}

std::size_t CharLen(std::string_view s, std::size_t i) {
  if (static_cast<unsigned char>(s[i]) < 0x80) return 1;
  const AnsiString one(s.substr(i, 4));
  return CharLength(one, 0);
}

// --- Reading ---------------------------------------------------------------------------

AnsiString TrimSpaces(const AnsiString& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

// The order of a format's day, month and year fields and the texts between them, as
// read from a date or time format; letters of `fields` are the field kinds.
struct FormatShape {
  char order[3] = {0, 0, 0};
  AnsiString leading;                // the text before the first field
  std::vector<AnsiString> literals;  // the texts after fields, trimmed, non-empty
};

FormatShape ShapeOf(std::string_view fmt, const char* fields, const AnsiString& sepToken,
                    char sepChar) {
  FormatShape shape;
  int found = 0;
  AnsiString lit;
  auto flush = [&] {
    AnsiString t = TrimSpaces(lit);
    if (found == 0) shape.leading = t;
    else if (!t.empty()) shape.literals.push_back(t);
    lit.clear();
  };
  for (std::size_t i = 0; i < fmt.size();) {
    const char c = fmt[i];
    const char u = Upper(c);
    if (c == '"' || c == '\'') {
      const std::size_t close = fmt.find(c, i + 1);
      const std::size_t end = close == std::string_view::npos ? fmt.size() : close;
      lit.append(fmt.substr(i + 1, end - i - 1));
      i = end + 1;
    } else if (c == sepChar) {
      lit += sepToken;
      ++i;
    } else if (StartsWithNoCase(fmt, i, "am/pm") || StartsWithNoCase(fmt, i, "ampm") ||
               StartsWithNoCase(fmt, i, "a/p")) {
      flush();  // the half of the day is read on its own
      i += StartsWithNoCase(fmt, i, "am/pm") ? 5 : StartsWithNoCase(fmt, i, "ampm") ? 4 : 3;
    } else if (std::strchr(fields, u) && u != '\0') {
      flush();
      if (found < 3 && std::strchr(shape.order, u) == nullptr) shape.order[found++] = u;
      while (i < fmt.size() && Upper(fmt[i]) == u) ++i;
    } else {
      const std::size_t n = CharLen(fmt, i);
      lit.append(fmt.substr(i, n));
      i += n;
    }
  }
  flush();
  return shape;
}

class Scanner {
 public:
  Scanner(const AnsiString& s, std::size_t i = 0) : FText(s), FPos(i) {}
  void SkipBlanks() {
    while (FPos < FText.size() && static_cast<unsigned char>(FText[FPos]) <= ' ') ++FPos;
  }
  bool AtEnd() const { return FPos >= FText.size(); }
  std::size_t Pos() const { return FPos; }
  // A run of digits; its value and how many digits it had. A run too long for any
  // field reads as a value no field takes.
  bool Number(int& value, int& digits) {
    value = 0;
    digits = 0;
    while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') {
      if (digits < 9) value = value * 10 + (FText[FPos] - '0');
      else value = 1000000000;
      ++FPos;
      ++digits;
    }
    return digits > 0;
  }
  // The digits of a fraction of a second, to the millisecond.
  bool Milliseconds(int& ms) {
    ms = 0;
    int digits = 0;
    for (; FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9'; ++FPos, ++digits)
      if (digits < 3) ms = ms * 10 + (FText[FPos] - '0');
    for (int k = digits; k < 3; ++k) ms *= 10;
    return digits > 0;
  }
  bool Match(const AnsiString& word, bool noCase = false) {
    if (word.empty() || FText.size() - FPos < word.size()) return false;
    const bool same = noCase ? StartsWithNoCase(FText, FPos, word)
                             : FText.compare(FPos, word.size(), word) == 0;
    if (same) FPos += word.size();
    return same;
  }
  // One of the separators: the settings' own or a text the format has between fields.
  bool Separator(const AnsiString& sep, const FormatShape& shape) {
    if (Match(sep)) return true;
    SkipBlanks();
    if (Match(sep)) return true;
    for (const AnsiString& lit : shape.literals)
      if (Match(lit)) return true;
    return false;
  }

 private:
  const AnsiString& FText;
  std::size_t FPos;
};

int FullYear(int y, int digits, const TFormatSettings& fs) {
  if (digits > 2) return y;
  const int window = fs.TwoDigitYearCenturyWindow;
  const int threshold = CurrentYear() - window;
  y += threshold / 100 * 100;
  if (window > 0 && y < threshold) y += 100;
  return y;
}

bool ScanDate(Scanner& sc, const TFormatSettings& fs, TDateTime& out) {
  const FormatShape shape = ShapeOf(fs.ShortDateFormat, "DMY", fs.DateSeparator, '/');
  sc.SkipBlanks();
  sc.Match(shape.leading);
  sc.SkipBlanks();
  int v[3], digits[3], count = 0;
  if (!sc.Number(v[0], digits[0])) return false;
  count = 1;
  while (count < 3) {
    if (!sc.Separator(fs.DateSeparator, shape)) break;
    sc.SkipBlanks();
    // A separator or the format's closing text may follow the last number.
    if (!sc.Number(v[count], digits[count])) break;
    ++count;
    if (count == 3) sc.Separator(fs.DateSeparator, shape);
  }
  if (count < 2) return false;
  // Fields in the format's order; the year is missing from a date of two numbers.
  char order[3] = {'M', 'D', 'Y'};
  if (shape.order[0] && shape.order[1] && shape.order[2])
    for (int k = 0; k < 3; ++k) order[k] = shape.order[k];
  int y = 0, m = 0, d = 0, yDigits = 4;
  int k = 0;
  for (int f = 0; f < 3 && k < count; ++f) {
    if (order[f] == 'Y') {
      if (count < 3) continue;
      y = v[k];
      yDigits = digits[k];
    } else if (order[f] == 'M') {
      m = v[k];
    } else {
      d = v[k];
    }
    ++k;
  }
  y = count < 3 ? CurrentYear() : FullYear(y, yDigits, fs);
  return TryEncodeDate(y, m, d, out);
}

bool ScanTime(Scanner& sc, const TFormatSettings& fs, TDateTime& out) {
  const FormatShape shape = ShapeOf(fs.LongTimeFormat, "HNMSZ", fs.TimeSeparator, ':');
  sc.SkipBlanks();
  int h = 0, n = 0, s = 0, ms = 0, digits = 0;
  if (!sc.Number(h, digits)) return false;
  bool minutes = false;
  if (sc.Separator(fs.TimeSeparator, shape)) {
    sc.SkipBlanks();
    if (!sc.Number(n, digits)) return false;
    minutes = true;
    if (sc.Separator(fs.TimeSeparator, shape)) {
      sc.SkipBlanks();
      if (sc.Number(s, digits)) {
        // A fraction of the second, to the millisecond.
        if ((sc.Match(fs.DecimalSeparator) || sc.Match(".")) && !sc.Milliseconds(ms))
          return false;
        sc.Separator(fs.TimeSeparator, shape);
      }
    }
  }
  sc.SkipBlanks();
  int half = -1;  // 0 before noon, 1 after
  if (sc.Match(fs.TimeAMString, true) || sc.Match("AM", true) || sc.Match("A", true)) half = 0;
  else if (sc.Match(fs.TimePMString, true) || sc.Match("PM", true) || sc.Match("P", true))
    half = 1;
  if (half < 0 && !minutes) return false;
  if (half >= 0) {
    if (h < 1 || h > 12) return false;
    h = h % 12 + 12 * half;
  }
  return TryEncodeTime(h, n, s, ms, out);
}

// --- Writing ---------------------------------------------------------------------------

void AppendNumber(AnsiString& out, int v, int minDigits) {
  char buf[16];
  int n = 0;
  do {
    buf[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  for (int k = n; k < minDigits; ++k) out += '0';
  while (n > 0) out += buf[--n];
}

// True when the format holds a half-day token, which puts h and hh on a 12-hour clock.
bool UsesHalfDay(std::string_view fmt) {
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    const char c = fmt[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = fmt.find(c, i + 1);
      if (close == std::string_view::npos) return false;
      i = close;
    } else if (StartsWithNoCase(fmt, i, "am/pm") || StartsWithNoCase(fmt, i, "a/p") ||
               StartsWithNoCase(fmt, i, "ampm")) {
      return true;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      i += CharLen(fmt, i) - 1;
    }
  }
  return false;
}

void FormatInto(AnsiString& out, std::string_view fmt, const DateParts& p,
                const TFormatSettings& fs, int depth) {
  const bool halfDay = UsesHalfDay(fmt);
  bool afterHour = false;
  for (std::size_t i = 0; i < fmt.size();) {
    const char c = fmt[i];
    const char u = Upper(c);
    std::size_t run = 1;
    if (std::strchr("DMYHNSZT", u) && u != '\0')
      while (i + run < fmt.size() && Upper(fmt[i + run]) == u) ++run;
    bool hour = false;
    switch (u) {
      case '"':
      case '\'': {
        const std::size_t close = fmt.find(c, i + 1);
        const std::size_t end = close == std::string_view::npos ? fmt.size() : close;
        out.append(fmt.substr(i + 1, end - i - 1));
        i = end + 1;
        continue;
      }
      case 'A':
        if (StartsWithNoCase(fmt, i, "am/pm")) {
          out.append(fmt.substr(p.h < 12 ? i : i + 3, 2));
          run = 5;
        } else if (StartsWithNoCase(fmt, i, "a/p")) {
          out += fmt[p.h < 12 ? i : i + 2];
          run = 3;
        } else if (StartsWithNoCase(fmt, i, "ampm")) {
          out += p.h < 12 ? fs.TimeAMString : fs.TimePMString;
          run = 4;
        } else {
          out += c;
        }
        i += run;
        afterHour = false;
        continue;
      case 'C':
        if (depth < 2) {
          FormatInto(out, fs.ShortDateFormat, p, fs, depth + 1);
          if (p.h || p.n || p.s || p.ms) {
            out += ' ';
            FormatInto(out, fs.LongTimeFormat, p, fs, depth + 1);
          }
        }
        break;
      case 'D':
        if (run <= 2) AppendNumber(out, p.d, static_cast<int>(run));
        else if (run == 3) out += fs.ShortDayNames[p.dow - 1];
        else if (run == 4) out += fs.LongDayNames[p.dow - 1];
        else if (depth < 2)
          FormatInto(out, run == 5 ? fs.ShortDateFormat : fs.LongDateFormat, p, fs, depth + 1);
        break;
      case 'M':
        if (afterHour && run <= 2) AppendNumber(out, p.n, static_cast<int>(run));
        else if (run <= 2) AppendNumber(out, p.m, static_cast<int>(run));
        else if (run == 3) out += fs.ShortMonthNames[p.m - 1];
        else out += fs.LongMonthNames[p.m - 1];
        break;
      case 'Y':
        if (run <= 2) AppendNumber(out, p.y % 100, 2);
        else AppendNumber(out, p.y, 4);
        break;
      case 'H': {
        const int h = halfDay ? (p.h % 12 == 0 ? 12 : p.h % 12) : p.h;
        AppendNumber(out, h, run >= 2 ? 2 : 1);
        hour = true;
        break;
      }
      case 'N': AppendNumber(out, p.n, run >= 2 ? 2 : 1); break;
      case 'S': AppendNumber(out, p.s, run >= 2 ? 2 : 1); break;
      case 'Z': AppendNumber(out, p.ms, run >= 3 ? 3 : 1); break;
      case 'T':
        if (depth < 2)
          FormatInto(out, run == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, p, fs, depth + 1);
        break;
      case '/':
      case ':':
        out += c == '/' ? fs.DateSeparator : fs.TimeSeparator;
        ++i;
        continue;
      default: {
        // Any other character stands for itself; like the separators it does not end
        // what an hour began, so that "hh:mm" shows minutes.
        const std::size_t n = CharLen(fmt, i);
        out.append(fmt.substr(i, n));
        i += n;
        continue;
      }
    }
    afterHour = hour;
    i += run;
  }
}

}  // namespace

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime d;
  if (!TryEncodeDate(year, month, day, d)) throw EConvertError("Invalid argument to date encode");
  return d;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime t;
  if (!TryEncodeTime(hour, min, sec, msec, t))
    throw EConvertError("Invalid argument to time encode");
  return t;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  const DateParts p = DecodeOrThrow(value);
  year = p.y;
  month = p.m;
  day = p.d;
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec) {
  const DateParts p = DecodeOrThrow(value);
  hour = p.h;
  min = p.n;
  sec = p.s;
  msec = p.ms;
}

int DayOfWeek(TDateTime value) { return DecodeOrThrow(value).dow; }

TDateTime Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  TDateTime d = 0, t = 0;
  TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, d);
  TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                static_cast<int>(ts.tv_nsec / 1000000), t);
  return d + t;
}

TDateTime Date() { return std::trunc(Now()); }

bool TryStrToDate(const AnsiString& s, TDateTime& value) {
  Scanner sc(s);
  TDateTime d;
  if (!ScanDate(sc, FormatSettings(), d)) return false;
  sc.SkipBlanks();
  if (!sc.AtEnd()) return false;
  value = d;
  return true;
}

TDateTime StrToDate(const AnsiString& s) {
  TDateTime d;
  if (!TryStrToDate(s, d)) throw EConvertError(Format("'%s' is not a valid date", s.c_str()));
  return d;
}

bool TryStrToDateTime(const AnsiString& s, TDateTime& value) {
  const TFormatSettings& fs = FormatSettings();
  TDateTime d = 0, t = 0;
  Scanner date(s);
  if (ScanDate(date, fs, d)) {
    date.SkipBlanks();
    if (date.AtEnd()) {
      value = d;
      return true;
    }
    Scanner time(s, date.Pos());
    if (ScanTime(time, fs, t)) {
      time.SkipBlanks();
      if (time.AtEnd()) {
        value = Combine(d, t);
        return true;
      }
    }
  }
  // A time alone is a time of day 0.
  Scanner time(s);
  if (!ScanTime(time, fs, t)) return false;
  time.SkipBlanks();
  if (!time.AtEnd()) return false;
  value = t;
  return true;
}

TDateTime StrToDateTime(const AnsiString& s) {
  TDateTime d;
  if (!TryStrToDateTime(s, d))
    throw EConvertError(Format("'%s' is not a valid date and time", s.c_str()));
  return d;
}

AnsiString FormatDateTime(const AnsiString& format, TDateTime value) {
  const DateParts p = DecodeOrThrow(value);
  AnsiString out;
  FormatInto(out, format.empty() ? std::string_view("c") : std::string_view(format), p,
             FormatSettings(), 0);
  return out;
}

AnsiString DateToStr(TDateTime value) { return FormatDateTime("ddddd", value); }
