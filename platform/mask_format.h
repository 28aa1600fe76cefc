// The class library's edit-mask syntax, apart from any control: a mask parsed into
// positions, what the user typed into them, and the texts built from them.
#pragma once

#include <vector>

#include "codepage.h"

// An edit's text under an edit mask. The mask is up to three fields separated by ';':
// the mask proper, then '0' when Text leaves the literal characters out ('1', the
// default, keeps them), then the blank character shown in empty positions ('_').
//
// Mask characters: 0 digit required, 9 digit optional, # digit or sign optional,
// L letter required, l letter optional, A letter or digit required, a optional,
// C any character required, c optional; > upper case from here, < lower case, <> no
// case change; \ takes the next character as a literal; ! keeps the blanks at the
// start of Text (and trims those there) instead of the end; every other character,
// the time and date separators ':' and '/' among them, is a literal.
//
// A position holds one character of the code page in force; positions and carets
// count characters, never bytes.
class TMaskedText {
 public:
  explicit TMaskedText(const AnsiString& EditMask = AnsiString());

  // A mask without positions (an empty one) masks nothing.
  bool IsMasked() const { return !FPositions.empty(); }
  int Length() const { return static_cast<int>(FPositions.size()); }
  bool IsLiteral(int Pos) const;
  // The first editable position at or after Pos (Length() when none), and the last
  // one before Pos (-1 when none).
  int NextEditable(int Pos) const;
  int PrevEditable(int Pos) const;

  // The text as the edit shows it: the literals, and the blank in empty positions.
  AnsiString EditText() const;
  // Takes a shown text position by position: the blank character, and a character
  // the position does not take, leave the position empty.
  void SetEditText(const AnsiString& Value);
  // The text a program reads: empty positions as spaces; without the literals when
  // they are not saved, and then trimmed of the spaces at the end (at the start
  // under '!'). With the literals saved every position stays, lined up with the mask.
  AnsiString Text() const;
  // Places a program's text: with the literals saved each character goes to its own
  // position (a literal of the text is taken where the mask has it), else the
  // characters fill the editable positions in order; a text shaped as EditText shows
  // it (each literal at its place) goes position by position either way. A text too
  // short for the mask starts at the beginning, or under '!' ends at the end. Spaces
  // leave positions empty.
  void SetText(const AnsiString& Value);

  // The user types one character Ch with the caret at Pos: it goes into the first
  // editable position from Pos on, case changed as the mask says, and the caret moves
  // to the next editable position (or the end). Typing the literal the caret stands
  // before, or has just stepped over, only moves on; typing the blank empties the
  // position. Returns the caret after it, or -1 when no position takes the character.
  int Input(int Pos, const AnsiString& Ch);
  // Empties the editable positions from Start up to End (exclusive).
  void Clear(int Start, int End);
  // The first required position that is empty, or -1 when none is.
  int FirstMissing() const;

 private:
  enum TCaseChange { ccNone, ccUpper, ccLower };
  struct TPosition {
    char Class = 0;  // the mask character; 0 for a literal
    TCaseChange Case = ccNone;
    AnsiString Char;  // the literal, or what the position holds (empty: nothing)
  };

  void Parse(const AnsiString& Mask);
  // Ch as position P holds it (case changed), or empty when P does not take it.
  AnsiString Fit(const TPosition& P, const AnsiString& Ch) const;

  std::vector<TPosition> FPositions;
  bool FSaveLiterals = true;
  AnsiString FBlank = "_";
  bool FLeadingBlanks = false;
};
