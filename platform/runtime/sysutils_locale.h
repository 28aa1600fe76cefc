// Private to sysutils: how the locale's strftime formats become the run-time's date
// and time formats. Declared here so that tests can reach every locale's forms.
#pragma once

#include <string>

#include "codepage.h"

// A date or time format of the run-time's language with the separator it uses;
// wherever the separator stands in the locale's format, the result has '/' (dates)
// or ':' (times). Literal text that could read as a token is quoted.
struct TLocaleFormat {
  AnsiString Format;
  AnsiString Separator;
};

// "%d.%m.%Y" gives {"dd/mm/yyyy", "."}; a format whose fields are not parted by one
// punctuation character keeps its literals quoted and "/" as separator.
TLocaleFormat DateFormatFromStrftime(const std::string& fmt);
// "%H:%M:%S" gives {"hh:nn:ss", ":"}; "%I:%M:%S %p" gives {"hh:nn:ss ampm", ":"}.
TLocaleFormat TimeFormatFromStrftime(const std::string& fmt);
// The date fields of the locale's date-and-time format, with full names:
// "%a %b %e %H:%M:%S %Y" gives "dddd mmmm d yyyy".
AnsiString LongDateFormatFromStrftime(const std::string& fmt);
// The time format without its seconds: "%I:%M:%S %p" gives "hh:nn ampm".
AnsiString ShortTimeFormatFromStrftime(const std::string& fmt);
