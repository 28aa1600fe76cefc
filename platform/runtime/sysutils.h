// Run-time library: exceptions with the class library's message texts, string
// helpers that respect the code page in force, and program paths.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "codepage.h"

// Base of every error the platform raises. Message() is the text the application's
// error display shows.
class Exception : public std::exception {
 public:
  explicit Exception(AnsiString message) : FMessage(std::move(message)) {}
  const AnsiString& Message() const { return FMessage; }
  void SetMessage(const AnsiString& m) { FMessage = m; }
  const char* what() const noexcept override { return FMessage.c_str(); }
  virtual const char* ClassName() const { return "Exception"; }

 private:
  AnsiString FMessage;
};

#define QUILLET_EXCEPTION_CLASS(Name, Base)                          \
  class Name : public Base {                                         \
   public:                                                           \
    using Base::Base;                                                \
    const char* ClassName() const override { return #Name; }         \
  }

QUILLET_EXCEPTION_CLASS(EAbort, Exception);
QUILLET_EXCEPTION_CLASS(EConvertError, Exception);
QUILLET_EXCEPTION_CLASS(EListError, Exception);
QUILLET_EXCEPTION_CLASS(EStringListError, Exception);
QUILLET_EXCEPTION_CLASS(EInvalidOperation, Exception);
QUILLET_EXCEPTION_CLASS(EInvalidPointer, Exception);
QUILLET_EXCEPTION_CLASS(EIniFileException, Exception);
QUILLET_EXCEPTION_CLASS(EOSError, Exception);

// A failed run-time file operation, with the system's error code.
class EInOutError : public Exception {
 public:
  EInOutError(int errorCode, AnsiString message)
      : Exception(std::move(message)), ErrorCode(errorCode) {}
  // The run-time's message for an error code: "File not found" (2), ...
  static EInOutError FromCode(int errorCode);
  const char* ClassName() const override { return "EInOutError"; }
  int ErrorCode;
};

// printf-style formatting into an AnsiString.
AnsiString Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

AnsiString Trim(const AnsiString& s);      // drops bytes 0..32 at both ends
AnsiString TrimLeft(const AnsiString& s);
AnsiString TrimRight(const AnsiString& s);
// A..Z / a..z only; the bytes of multi-byte characters are never touched.
AnsiString UpperCase(const AnsiString& s);
AnsiString LowerCase(const AnsiString& s);
// The locale's case mapping: here the same letters as above plus the single-byte
// letters of the code page in force.
AnsiString AnsiUpperCase(const AnsiString& s);
AnsiString AnsiLowerCase(const AnsiString& s);
int CompareStr(const AnsiString& a, const AnsiString& b);
int CompareText(const AnsiString& a, const AnsiString& b);      // A..Z folded
int AnsiCompareText(const AnsiString& a, const AnsiString& b);  // locale, no case
int AnsiCompareStr(const AnsiString& a, const AnsiString& b);
bool SameText(const AnsiString& a, const AnsiString& b);
bool AnsiSameText(const AnsiString& a, const AnsiString& b);

enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
using TReplaceFlags = unsigned;
AnsiString StringReplace(const AnsiString& s, const AnsiString& oldPattern,
                         const AnsiString& newPattern, TReplaceFlags flags);

AnsiString IntToStr(long long value);
AnsiString IntToHex(long long value, int digits);
// Decimal, or hexadecimal behind "$" or "0x"/"0X"; blanks around are allowed.
bool TryStrToInt(const AnsiString& s, int& value);
int StrToInt(const AnsiString& s);  // EConvertError "'%s' is not a valid integer value"
int StrToIntDef(const AnsiString& s, int def);

// Numbers and dates by the locale's rules --------------------------------------------

// Days since 1899-12-30, the fraction being the time of day (0.25 = 06:00). Before
// that day the whole part counts back and the fraction still counts forward in the
// day: -1.25 is 1899-12-29 06:00.
using TDateTime = double;

// The rules for numbers and dates: taken from the process locale at start-up, put in
// force by tests with SetFormatSettings. Separators and names are text in the code page
// in force (a separator is one character, perhaps of more than one byte). In the date
// and time formats '/' stands for DateSeparator and ':' for TimeSeparator.
struct TFormatSettings {
  AnsiString DecimalSeparator = ".";
  AnsiString ThousandSeparator = ",";
  AnsiString DateSeparator = "/";
  AnsiString TimeSeparator = ":";
  AnsiString ShortDateFormat = "mm/dd/yy";
  AnsiString LongDateFormat = "dddd mmmm d yyyy";
  AnsiString ShortTimeFormat = "hh:nn";
  AnsiString LongTimeFormat = "hh:nn:ss";
  AnsiString TimeAMString = "AM";
  AnsiString TimePMString = "PM";
  AnsiString ShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  AnsiString LongMonthNames[12] = {"January", "February", "March",     "April",
                                   "May",     "June",     "July",      "August",
                                   "September", "October", "November", "December"};
  // Sunday first.
  AnsiString ShortDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  AnsiString LongDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                "Thursday", "Friday", "Saturday"};
  // A year of one or two digits lies in the hundred years from this many years
  // before the current one; 0 takes the current century.
  int TwoDigitYearCenturyWindow = 50;
};

// The rules in force.
const TFormatSettings& FormatSettings();
// Puts rules in force (tests); ResetFormatSettings returns to the locale's.
void SetFormatSettings(const TFormatSettings& settings);
void ResetFormatSettings();
// The process locale's rules, in the code page in force.
TFormatSettings LocaleFormatSettings();

// Optional sign, digits with at most one DecimalSeparator, optional exponent
// (E or e, optional sign, digits); blanks around are allowed, thousand separators
// are not. A value beyond the double's range is no number; one too small for it is 0.
bool TryStrToFloat(const AnsiString& s, double& value);
// EConvertError "'%s' is not a valid floating point value".
double StrToFloat(const AnsiString& s);
// The shortest text of at most 15 significant digits: fixed from 1E-4 up to 15 digits
// before the point, otherwise "1.5E-10" / "1E15". NaN gives "NAN", infinities "INF"
// and "-INF"; negative zero gives "0".
AnsiString FloatToStr(double value);
// The format language: 0 and # digit places, . point, , thousand separators,
// E+ E- e+ e- with up to four 0s for the exponent, '...' and "..." literals, every
// other character itself, and up to three sections "positive;negative;zero" (an empty
// section falls back to the first). The value is rounded half away from zero, from
// its 15 significant digits, to the decimal places of the section. A negative value
// that rounds to zero is zero. An empty format, or a value of more than 18 integer
// digits under a format without exponent, gives FloatToStr. NaN and infinities give
// FloatToStr's texts whatever the format.
AnsiString FormatFloat(const AnsiString& format, double value);

// EConvertError "Invalid argument to date encode" for a day no calendar has or a year
// outside 1..9999.
TDateTime EncodeDate(int year, int month, int day);
// EConvertError "Invalid argument to time encode" outside 0:00:00.000..23:59:59.999.
TDateTime EncodeTime(int hour, int min, int sec, int msec);
// The parts of a value to the nearest millisecond; EConvertError "'%s' is not a valid
// date and time" for NaN, infinities and values outside the years 1..9999.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
int DayOfWeek(TDateTime value);  // 1 = Sunday
// The local date and time, to the millisecond; Date is its day alone.
TDateTime Now();
TDateTime Date();
// Two or three numbers in the order of ShortDateFormat's day, month and year, parted
// by DateSeparator or by the texts the format has between its fields; blanks around
// are allowed. Two numbers are a day of the current year; a year of one or two digits
// lies in TwoDigitYearCenturyWindow. EConvertError "'%s' is not a valid date".
bool TryStrToDate(const AnsiString& s, TDateTime& value);
TDateTime StrToDate(const AnsiString& s);
// A date as StrToDate reads it, a time, or a date, blanks and a time. A time is hours
// and minutes, then seconds with an optional fraction, parted by TimeSeparator, and
// an optional TimeAMString/TimePMString (or AM/PM, A/P, any case), which also allows
// hours alone. EConvertError "'%s' is not a valid date and time".
bool TryStrToDateTime(const AnsiString& s, TDateTime& value);
TDateTime StrToDateTime(const AnsiString& s);
// The format language, letters in any case: c (the short date, and the long time
// unless it is midnight), d dd ddd dddd ddddd (short date) dddddd (long date),
// m mm mmm mmmm (minutes right after h or hh), yy yyyy, h hh (12-hour beside a half-day
// token), n nn, s ss, z zzz, t (short time) tt (long time), am/pm a/p (written as in the
// format), ampm (TimeAMString/TimePMString), / and :, '...' and "..." literals, every
// other character itself. An empty format is "c". A value DecodeDate refuses raises
// its error.
AnsiString FormatDateTime(const AnsiString& format, TDateTime value);
// The short date.
AnsiString DateToStr(TDateTime value);

// Full path of the running executable.
AnsiString ParamStr(int index);
int ParamCount();
// Called by the application start so that ParamStr(1..) answers; ParamStr(0) needs none.
void SetCommandLine(int argc, char** argv);

// Paths may be written with the program's backslashes or with slashes.
AnsiString ExtractFileDir(const AnsiString& fileName);   // folder, no trailing separator
AnsiString ExtractFilePath(const AnsiString& fileName);  // folder with its separator
AnsiString ExtractFileName(const AnsiString& fileName);
AnsiString ExpandFileName(const AnsiString& fileName);   // absolute, native separators
bool FileExists(const AnsiString& fileName);
// A file that has no write permission at all is read-only for every writer, root
// included, as a read-only file is on the systems these files come from; one this
// process may not write is read-only too. False when there is no such file. The one
// rule of every file writer; nativeName as the system's file calls take it.
bool FileIsReadOnly(const AnsiString& nativeName);
bool DeleteFile(const AnsiString& fileName);
// The file name as this system's file calls take it: each backslash that is a
// character of its own (never the trail byte of a double-byte one) becomes '/'.
AnsiString NativeFileName(const AnsiString& fileName);

// Form resources: reading and writing them, and finding their classes.
QUILLET_EXCEPTION_CLASS(EFilerError, Exception);
QUILLET_EXCEPTION_CLASS(EReadError, EFilerError);
QUILLET_EXCEPTION_CLASS(EWriteError, EFilerError);
QUILLET_EXCEPTION_CLASS(EClassNotFound, EFilerError);
QUILLET_EXCEPTION_CLASS(EDBEditError, Exception);
