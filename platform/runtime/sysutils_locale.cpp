// The rules for numbers and dates: read once from the process locale, given in the
// code page in force, or put in force by tests.
#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "sysutils.h"
#include "sysutils_locale.h"

namespace {

// One item of a strftime format: a field in the run-time's format language, or
// literal bytes.
struct StrftimeItem {
  bool field;
  bool time;       // a field of the time of day (or the zone)
  char conv;       // the strftime conversion of a field
  std::string text;
};

std::string ExpandStrftime(const std::string& fmt, int depth = 0) {
  std::string out;
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] != '%' || i + 1 >= fmt.size()) {
      out += fmt[i];
      continue;
    }
    std::size_t j = i + 1;
    while (j < fmt.size() && std::strchr("-_0^#", fmt[j]) && fmt[j] != '\0') ++j;
    while (j < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[j]))) ++j;
    if (j < fmt.size() && (fmt[j] == 'E' || fmt[j] == 'O')) ++j;
    if (j >= fmt.size()) break;
    const char* composite = nullptr;
    switch (fmt[j]) {
      case 'F': composite = "%Y-%m-%d"; break;
      case 'D': composite = "%m/%d/%y"; break;
      case 'T': composite = "%H:%M:%S"; break;
      case 'R': composite = "%H:%M"; break;
      case 'r': composite = "%I:%M:%S %p"; break;
      default: break;
    }
    if (composite && depth == 0) out += ExpandStrftime(composite, 1);
    else out.append(fmt, i, j + 1 - i);
    i = j;
  }
  return out;
}

std::vector<StrftimeItem> ParseStrftime(const std::string& raw) {
  const std::string fmt = ExpandStrftime(raw);
  std::vector<StrftimeItem> items;
  auto literal = [&](const std::string& t) {
    if (!items.empty() && !items.back().field) items.back().text += t;
    else items.push_back({false, false, 0, t});
  };
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] != '%' || i + 1 >= fmt.size()) {
      literal(std::string(1, fmt[i]));
      continue;
    }
    std::size_t j = i + 1;
    bool noPad = false;
    while (j < fmt.size() && std::strchr("-_0^#", fmt[j]) && fmt[j] != '\0') {
      noPad = noPad || fmt[j] == '-';
      ++j;
    }
    while (j < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[j]))) ++j;
    if (j < fmt.size() && (fmt[j] == 'E' || fmt[j] == 'O')) ++j;
    if (j >= fmt.size()) break;
    const char c = fmt[j];
    i = j;
    const char* tok = nullptr;
    bool time = false;
    switch (c) {
      case 'd': tok = noPad ? "d" : "dd"; break;
      case 'e': tok = "d"; break;
      case 'm': tok = noPad ? "m" : "mm"; break;
      case 'y': tok = "yy"; break;
      case 'Y': tok = "yyyy"; break;
      case 'b': case 'h': tok = "mmm"; break;
      case 'B': tok = "mmmm"; break;
      case 'a': tok = "ddd"; break;
      case 'A': tok = "dddd"; break;
      case 'H': case 'I': tok = noPad ? "h" : "hh"; time = true; break;
      case 'k': case 'l': tok = "h"; time = true; break;
      case 'M': tok = noPad ? "n" : "nn"; time = true; break;
      case 'S': tok = noPad ? "s" : "ss"; time = true; break;
      case 'p': case 'P': tok = "ampm"; time = true; break;
      case 'Z': case 'z': tok = ""; time = true; break;
      case 'n': case 't': literal(" "); break;
      case '%': literal("%"); break;
      default: break;  // fields the run-time has no token for are left out
    }
    if (tok) items.push_back({true, time, c, tok});
  }
  return items;
}

bool IsSeparatorByte(unsigned char c) {
  return c < 0x80 && std::ispunct(c) && c != '\'' && c != '"';
}

// Literal bytes in the format language: the separator as its token, runs that could
// read as tokens quoted.
void AppendLiteral(AnsiString& out, const std::string& text, const std::string& sep,
                   char sepToken) {
  std::string run;
  auto flush = [&] {
    if (run.empty()) return;
    const char q = run.find('"') == std::string::npos ? '"' : '\'';
    out += q;
    out += run;
    out += q;
    run.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!sep.empty() && text.compare(i, sep.size(), sep) == 0) {
      flush();
      out += sepToken;
      i += sep.size() - 1;
    } else if (c == ' ' || (IsSeparatorByte(c) && c != '/' && c != ':')) {
      flush();
      out += static_cast<char>(c);
    } else {
      run += static_cast<char>(c);
    }
  }
  flush();
}

std::string TrimBlanks(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

// The first literal between two fields, when it is one punctuation character.
std::string SeparatorOf(const std::vector<StrftimeItem>& items) {
  for (std::size_t k = 1; k + 1 < items.size(); ++k) {
    if (items[k].field || !items[k - 1].field || !items[k + 1].field) continue;
    const std::string t = TrimBlanks(items[k].text);
    if (t.size() == 1 && IsSeparatorByte(static_cast<unsigned char>(t[0]))) return t;
    return std::string();
  }
  return std::string();
}

TLocaleFormat Build(const std::vector<StrftimeItem>& items, const char* fallbackSep,
                    char sepToken) {
  TLocaleFormat r;
  std::string sep = SeparatorOf(items);
  // The date separator that is no ':' (which is the time's token), and the reverse.
  if (sep == std::string(1, sepToken == '/' ? ':' : '/')) sep.clear();
  for (const auto& it : items) {
    if (it.field) r.Format += it.text;
    else AppendLiteral(r.Format, it.text, sep, sepToken);
  }
  r.Separator = sep.empty() ? fallbackSep : sep;
  return r;
}

std::vector<StrftimeItem> Only(const std::vector<StrftimeItem>& items, bool time) {
  std::vector<StrftimeItem> out;
  for (const auto& it : items)
    if (!it.field || it.time == time) out.push_back(it);
  return out;
}

}  // namespace

TLocaleFormat DateFormatFromStrftime(const std::string& fmt) {
  return Build(Only(ParseStrftime(fmt), false), "/", '/');
}

TLocaleFormat TimeFormatFromStrftime(const std::string& fmt) {
  return Build(Only(ParseStrftime(fmt), true), ":", ':');
}

AnsiString ShortTimeFormatFromStrftime(const std::string& fmt) {
  std::vector<StrftimeItem> items = Only(ParseStrftime(fmt), true);
  const std::string sep = SeparatorOf(items);
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (!items[k].field || items[k].conv != 'S') continue;
    // The seconds go with the separator before them, or with their own unit after.
    if (k > 0 && !items[k - 1].field && !sep.empty() &&
        TrimBlanks(items[k - 1].text) == sep) {
      items.erase(items.begin() + static_cast<long>(k) - 1, items.begin() + static_cast<long>(k) + 1);
    } else if (k + 1 < items.size() && !items[k + 1].field &&
               !TrimBlanks(items[k + 1].text).empty()) {
      items.erase(items.begin() + static_cast<long>(k), items.begin() + static_cast<long>(k) + 2);
    } else {
      items.erase(items.begin() + static_cast<long>(k));
    }
    break;
  }
  return Build(items, ":", ':').Format;
}

AnsiString LongDateFormatFromStrftime(const std::string& fmt) {
  const std::vector<StrftimeItem> all = ParseStrftime(fmt);
  std::vector<StrftimeItem> items;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k].field && all[k].time) {
      // A time field goes with the literal behind it (its separator or its unit).
      if (k + 1 < all.size() && !all[k + 1].field) ++k;
      continue;
    }
    StrftimeItem it = all[k];
    if (it.field && it.text == "ddd") it.text = "dddd";
    if (it.field && it.text == "mmm") it.text = "mmmm";
    if (!it.field && !items.empty() && !items.back().field) items.back().text += it.text;
    else items.push_back(it);
  }
  while (!items.empty() && !items.back().field && TrimBlanks(items.back().text).empty())
    items.pop_back();
  if (!items.empty() && !items.front().field) items.front().text = TrimBlanks(items.front().text);
  TLocaleFormat r;
  for (const auto& it : items) {
    if (it.field) r.Format += it.text;
    else AppendLiteral(r.Format, it.text, std::string(), '/');
  }
  return r.Format;
}

namespace {

// What the locale says, in the codesets of its categories.
struct LocaleText {
  std::string numericCodeset, radix, thousands;
  std::string timeCodeset, dateFmt, timeFmt, dateTimeFmt, am, pm;
  std::string abMon[12], mon[12], abDay[7], day[7];
};

// The locale a category follows, by the environment's rules.
locale_t OpenCategoryLocale(const char* category) {
  const char* name = nullptr;
  for (const char* var : {"LC_ALL", category, "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      name = v;
      break;
    }
  }
  locale_t loc = newlocale(LC_ALL_MASK, name ? name : "C", static_cast<locale_t>(0));
  if (!loc) loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

LocaleText ReadLocale() {
  LocaleText t;
  if (locale_t loc = OpenCategoryLocale("LC_NUMERIC")) {
    t.numericCodeset = nl_langinfo_l(CODESET, loc);
    t.radix = nl_langinfo_l(RADIXCHAR, loc);
    t.thousands = nl_langinfo_l(THOUSEP, loc);
    freelocale(loc);
  }
  if (locale_t loc = OpenCategoryLocale("LC_TIME")) {
    t.timeCodeset = nl_langinfo_l(CODESET, loc);
    t.dateFmt = nl_langinfo_l(D_FMT, loc);
    t.timeFmt = nl_langinfo_l(T_FMT, loc);
    t.dateTimeFmt = nl_langinfo_l(D_T_FMT, loc);
    t.am = nl_langinfo_l(AM_STR, loc);
    t.pm = nl_langinfo_l(PM_STR, loc);
    for (int i = 0; i < 12; ++i) {
      t.abMon[i] = nl_langinfo_l(static_cast<nl_item>(ABMON_1 + i), loc);
      t.mon[i] = nl_langinfo_l(static_cast<nl_item>(MON_1 + i), loc);
    }
    for (int i = 0; i < 7; ++i) {
      t.abDay[i] = nl_langinfo_l(static_cast<nl_item>(ABDAY_1 + i), loc);
      t.day[i] = nl_langinfo_l(static_cast<nl_item>(DAY_1 + i), loc);
    }
    freelocale(loc);
  }
  return t;
}

const LocaleText& Locale() {
  static const LocaleText text = ReadLocale();
  return text;
}

std::string ToAnsi(const std::string& s, const std::string& codeset) {
  if (s.empty() || codeset.empty()) return s;
  return ConvertCodeset(s, codeset.c_str(), ACPCodeset());
}

// One character of the code page in force, or the fallback when the locale gives
// none or one that the code page cannot hold.
AnsiString SeparatorChar(const std::string& raw, const std::string& codeset,
                         const char* fallback) {
  if (raw.empty()) return fallback;
  const AnsiString s = ToAnsi(raw, codeset);
  if (s.empty() || (s.find('?') != AnsiString::npos && raw.find('?') == std::string::npos))
    return fallback;
  return s.substr(0, CharLength(s, 0));
}

void KeepIfSet(AnsiString& field, const AnsiString& value) {
  if (!value.empty()) field = value;
}

TFormatSettings Build(const LocaleText& t) {
  TFormatSettings fs;
  fs.DecimalSeparator = SeparatorChar(t.radix, t.numericCodeset, ".");
  // The C locale groups nothing; its numbers read as English ones, grouped by ','.
  // A space-like separator the code page cannot hold becomes a plain blank.
  fs.ThousandSeparator = SeparatorChar(t.thousands, t.numericCodeset,
                                       t.thousands.empty() ? "," : " ");
  if (fs.ThousandSeparator == fs.DecimalSeparator)
    fs.ThousandSeparator.assign(1, fs.DecimalSeparator == "," ? '.' : ',');
  const std::string& cs = t.timeCodeset;
  if (!t.dateFmt.empty()) {
    const TLocaleFormat d = DateFormatFromStrftime(ToAnsi(t.dateFmt, cs));
    fs.ShortDateFormat = d.Format;
    fs.DateSeparator = d.Separator;
  }
  if (!t.timeFmt.empty()) {
    const TLocaleFormat tm = TimeFormatFromStrftime(ToAnsi(t.timeFmt, cs));
    fs.LongTimeFormat = tm.Format;
    fs.TimeSeparator = tm.Separator;
    fs.ShortTimeFormat = ShortTimeFormatFromStrftime(ToAnsi(t.timeFmt, cs));
  }
  if (!t.dateTimeFmt.empty())
    KeepIfSet(fs.LongDateFormat, LongDateFormatFromStrftime(ToAnsi(t.dateTimeFmt, cs)));
  KeepIfSet(fs.TimeAMString, ToAnsi(t.am, cs));
  KeepIfSet(fs.TimePMString, ToAnsi(t.pm, cs));
  for (int i = 0; i < 12; ++i) {
    KeepIfSet(fs.ShortMonthNames[i], ToAnsi(t.abMon[i], cs));
    KeepIfSet(fs.LongMonthNames[i], ToAnsi(t.mon[i], cs));
  }
  for (int i = 0; i < 7; ++i) {
    KeepIfSet(fs.ShortDayNames[i], ToAnsi(t.abDay[i], cs));
    KeepIfSet(fs.LongDayNames[i], ToAnsi(t.day[i], cs));
  }
  return fs;
}

std::optional<TFormatSettings> g_set;
TFormatSettings g_locale;
int g_localeCodePage = -1;
std::mutex g_mutex;

}  // namespace

// Used from the program's one GUI thread; the lock only keeps a first use from two
// threads from building the locale's rules twice at once.
const TFormatSettings& FormatSettings() {
  if (g_set) return *g_set;
  const int cp = GetACP();
  if (cp != g_localeCodePage) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (cp != g_localeCodePage) {
      g_locale = Build(Locale());
      g_localeCodePage = cp;
    }
  }
  return g_locale;
}

void SetFormatSettings(const TFormatSettings& settings) { g_set = settings; }
void ResetFormatSettings() { g_set.reset(); }
TFormatSettings LocaleFormatSettings() { return Build(Locale()); }
