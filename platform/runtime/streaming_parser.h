// The tokens of a text form resource, for the reader.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum TTokenKind {
  tokEOF,
  tokSymbol,   // one character: = : . , [ ] ( ) < > { } and others
  tokIdent,    // letters, digits and '_', not starting with a digit
  tokInteger,  // decimal with an optional '-', or $hex
  tokFloat,
  tokString,   // quoted parts and #nnnn codes, joined with '+' across lines
};

// A malformed token; the reader adds where it was reading.
struct TFormSyntaxError {
  std::string Message;
  int Line;
};

class TFormParser {
 public:
  // Next() then gives the first token.
  explicit TFormParser(std::string_view Text);

  TTokenKind Token() const { return FToken; }
  int Line() const { return FTokenLine; }
  char Symbol() const { return FToken == tokSymbol ? FText[FStart] : '\0'; }
  std::string_view Ident() const { return FText.substr(FStart, FEnd - FStart); }
  bool IsSymbol(char C) const { return FToken == tokSymbol && FText[FStart] == C; }
  bool IsIdent(std::string_view Word) const;  // without regard to case
  long long Integer() const { return FInteger; }
  double Float() const { return FFloat; }
  // A string token's text as UTF-8: the quoted bytes as they are and the #nnnn codes
  // as the UTF-16 code units they stand for (a lone surrogate becomes '?').
  const std::string& Utf8() const { return FString; }
  // The token as it was written, for messages.
  std::string_view TokenText() const { return FText.substr(FStart, FEnd - FStart); }

  void Next();
  // The hexadecimal digits up to the closing '}' as bytes; the current token is the
  // opening '{', the next one the token after '}'.
  std::string ReadBinary();

 private:
  void SkipBlanks();
  void ScanNumber();
  void ScanString();
  [[noreturn]] void Fail(const char* Message) const;

  std::string_view FText;
  std::size_t FPos = 0;
  int FLine = 1;
  TTokenKind FToken = tokEOF;
  int FTokenLine = 1;
  std::size_t FStart = 0;
  std::size_t FEnd = 0;
  long long FInteger = 0;
  double FFloat = 0;
  std::string FString;
};
