/*
 * Sets up scratch folders, switches the current folder, moves whole files as bytes and builds
 * German format rules. The folder classes undo in the destructor what the constructor did, so a
 * ChangeDir declared after its TempDir leaves the folder before it is removed.
 */
#include "test_util.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "quillet-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in tmpl, so FPath is taken only afterwards.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  FPath = tmpl;
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(FPath, ec);
}

ChangeDir::ChangeDir(const std::string& path) : FOld(std::filesystem::current_path()) {
  std::filesystem::current_path(path);
}

ChangeDir::~ChangeDir() {
  std::error_code ec;
  std::filesystem::current_path(FOld, ec);
}

// A file that cannot be opened gives an empty string.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

TFormatSettings GermanFormatSettings() {
  TFormatSettings fs;
  fs.DecimalSeparator = ",";
  fs.ThousandSeparator = ".";
  fs.DateSeparator = ".";
  fs.ShortDateFormat = "dd/mm/yyyy";
  fs.LongDateFormat = "dddd, d. mmmm yyyy";
  const char* months[12] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                            "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  const char* days[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  const char* longDays[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                             "Donnerstag", "Freitag", "Samstag"};
  for (int i = 0; i < 12; ++i) fs.ShortMonthNames[i] = months[i];
  for (int i = 0; i < 7; ++i) {
    fs.ShortDayNames[i] = days[i];
    fs.LongDayNames[i] = longDays[i];
  }
  // Index 2 is March; the text is converted here, so the code page must be in force before the
  // call.
  fs.LongMonthNames[2] = Utf8ToAnsi("M\xC3\xA4rz");
  return fs;
}
