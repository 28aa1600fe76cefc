// Profile files: sections of key=value lines, read at each call and written at once.
#pragma once

#include "classes.h"

class TIniFile : public TObject {
 public:
  // Binds the object to the file; nothing is read or written yet.
  explicit TIniFile(const AnsiString& FileName);
  const char* ClassName() const override { return "TIniFile"; }
  const AnsiString& FileName() const { return FFileName; }

  // The bytes behind the key's equals sign, whole; Default when the file, the section
  // or the key is missing. Section and key names are matched without regard to case.
  AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident,
                        const AnsiString& Default) const;
  // Decimal, or hexadecimal behind "$" or "0x"; Default for anything else.
  int ReadInteger(const AnsiString& Section, const AnsiString& Ident, int Default) const;
  bool ValueExists(const AnsiString& Section, const AnsiString& Ident) const;

  // Replaces or adds the key's line and writes the file at once, keeping every other
  // line as it was. Raises EIniFileException "Unable to write to <full path>" and
  // leaves the file as it was when the file cannot be written.
  void WriteString(const AnsiString& Section, const AnsiString& Ident,
                   const AnsiString& Value);
  void WriteInteger(const AnsiString& Section, const AnsiString& Ident, int Value);

 private:
  AnsiString FFileName;  // as given
  AnsiString FPath;      // absolute, in this system's form
};
