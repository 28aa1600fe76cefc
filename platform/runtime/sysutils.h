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
