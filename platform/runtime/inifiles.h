// Profile files: sections of key=value lines. TIniFile reads at each call and writes
// at once; TMemIniFile reads once, writes in memory and replaces the file as a whole.
#pragma once

#include "classes.h"

class TIniFile : public TObject {
 public:
  // Binds the object to the file; nothing is read or written yet.
  explicit TIniFile(const AnsiString& FileName);
  const char* ClassName() const override { return "TIniFile"; }
  const AnsiString& FileName() const { return FFileName; }

  // The bytes behind the key's equals sign, whole; Default when the file, the section
  // or the key is missing, or stands in a part of the file that cannot be read.
  // Section and key names are matched without regard to case.
  AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident,
                        const AnsiString& Default) const;
  // Decimal, or hexadecimal behind "$" or "0x"; Default for anything else.
  int ReadInteger(const AnsiString& Section, const AnsiString& Ident, int Default) const;
  bool ValueExists(const AnsiString& Section, const AnsiString& Ident) const;

  // Replaces or adds the key's line and writes the file at once, keeping every other
  // line as it was. Raises EIniFileException "Unable to write to <full path>" and
  // leaves the file as it was when the file cannot be written, or cannot be read whole
  // (its unread rest would be lost).
  void WriteString(const AnsiString& Section, const AnsiString& Ident,
                   const AnsiString& Value);
  void WriteInteger(const AnsiString& Section, const AnsiString& Ident, int Value);

 private:
  AnsiString FFileName;  // as given
  AnsiString FPath;      // absolute, in this system's form
};

// The file's text, read when the object is made; reads and writes go to that text,
// and UpdateFile puts it in the file's place in one step, so that several keys change
// together or not at all. A file that could not be read whole gives what was read,
// and UpdateFile never puts that in its place.
//
//   TMemIniFile ini(path);
//   ini.WriteInteger("s", "count", 3);
//   ini.WriteString("s", "list", "a,b,c");
//   ini.UpdateFile();  // the file holds both or, on a failure, neither
class TMemIniFile : public TObject {
 public:
  explicit TMemIniFile(const AnsiString& FileName);
  const char* ClassName() const override { return "TMemIniFile"; }
  const AnsiString& FileName() const { return FFileName; }

  AnsiString ReadString(const AnsiString& Section, const AnsiString& Ident,
                        const AnsiString& Default) const;
  int ReadInteger(const AnsiString& Section, const AnsiString& Ident, int Default) const;
  // Change the text only; the line rules are TIniFile's.
  void WriteString(const AnsiString& Section, const AnsiString& Ident,
                   const AnsiString& Value);
  void WriteInteger(const AnsiString& Section, const AnsiString& Ident, int Value);
  // Replaces the file with the text, whole. Raises EIniFileException "Unable to write
  // to <full path>" and leaves the file as it was when it cannot be written, or when
  // it was there but could not be read whole when the object was made.
  void UpdateFile();

 private:
  AnsiString FFileName;
  AnsiString FPath;
  AnsiString FText;
  bool FReadWhole;  // no file, or all of it in FText
};
