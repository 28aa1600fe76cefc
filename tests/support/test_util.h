// Helpers shared by the tests: temporary folders and byte strings.
#pragma once

#include <string>

#include "codepage.h"
#include "sysutils.h"

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return FPath; }
  std::string File(const std::string& name) const { return FPath + "/" + name; }

 private:
  std::string FPath;
};

// Makes the folder the current one for the lifetime of the object.
class ChangeDir {
 public:
  explicit ChangeDir(const std::string& path);
  ~ChangeDir();

 private:
  std::string FOld;
};

// Puts a code page in force for the lifetime of the object.
class CodePageScope {
 public:
  explicit CodePageScope(int cp) { SetACP(cp); }
  ~CodePageScope() { SetACP(0); }
};

// Puts rules for numbers and dates in force for the lifetime of the object.
class FormatSettingsScope {
 public:
  explicit FormatSettingsScope(const TFormatSettings& fs) { SetFormatSettings(fs); }
  ~FormatSettingsScope() { ResetFormatSettings(); }
};

// The rules of a German-style locale: decimal comma, points between thousands and
// in dates.
TFormatSettings GermanFormatSettings();

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// Text in the code page in force from UTF-8 source text.
inline AnsiString A(const char* utf8) { return Utf8ToAnsi(utf8); }
