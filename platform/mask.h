// The masked edit: an edit line whose text follows an edit mask (mask_format.h for the
// syntax). Without a mask it is the plain edit line.
#pragma once

#include "mask_format.h"
#include "stdctrls.h"
#include "sysutils.h"

// Under a mask the edit shows EditText, one character per position: typed characters
// overwrite the next editable position (literals are stepped over) and must suit it,
// Backspace and Delete put the blank back, paste types the clipboard's characters and
// native edits are fitted to the mask again. Leaving the edit validates it.
class TCustomMaskEdit : public TCustomEdit {
  QUILLET_CLASS(TCustomMaskEdit)

 public:
  explicit TCustomMaskEdit(TComponent* AOwner);

  AnsiString EditMask() const { return FEditMask; }
  // Keeps the text, as Text reads it, fitted to the new mask.
  void SetEditMask(const AnsiString& Value);
  bool IsMasked() const { return FMask.IsMasked(); }
  // The text as shown, the literals and blanks included (Text without a mask).
  AnsiString EditText() const;
  void SetEditText(const AnsiString& Value);
  // Under a mask the mask's number of positions, whatever was set; the value set
  // holds again once the mask is gone. A negative value reads back as set and, as 0
  // does, limits nothing.
  int MaxLength() const { return IsMasked() ? FMask.Length() : FMaxLength; }
  void SetMaxLength(int Value);
  bool IsMaxLengthStored() const { return !IsMasked() && FMaxLength != 0; }

  // After the user changed a masked text in which a required position is empty: puts
  // the caret there, beeps and raises EDBEditError.
  virtual void ValidateEdit();
  // Abandons the user's changes: back to the text of the moment the focus came, or
  // code last set the text.
  void Reset();
  // Nothing selected, the caret at the end.
  void Deselect();
  // Bytes of the shown text.
  int GetTextLen() const;

  void Dispatch(TMessage& Message) override;

 protected:
  // Whether typing may change the text.
  virtual bool EditCanModify() const { return !ReadOnly(); }
  // A read-only edit stays as it is, whatever EditCanModify says (a cell editor asks
  // its grid there).
  bool CanChange() const { return !ReadOnly() && EditCanModify(); }
  void Change() override;
  AnsiString GetText() const override;
  void RealSetText(const AnsiString& Value) override;
  void DoEnter() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;

 private:
  void CMExit(TMessage& Message);
  // Takes the focus back after a failed validation.
  void ReEnter();
  // Puts the mask's EditText on the widget; the change is reported once.
  void ShowMask(int Caret, bool Modified);
  void FitNativeEdit();
  int CaretPos() const;
  void SetCaret(int Pos);
  // The selected positions; false when nothing is selected.
  bool Selection(int& Start, int& End) const;
  // True when Ch holds a whole character, the bytes of which may come one by one.
  bool WholeChar(char Byte, AnsiString& Ch);
  void TypeChar(const AnsiString& Ch);
  void DeleteChars(bool Backward);
  void Paste();
  void Cut();

  TMaskedText FMask;
  AnsiString FEditMask;
  AnsiString FOriginal;      // what Reset goes back to
  AnsiString FPendingBytes;  // the first bytes of a character still coming
  int FMaxLength = 0;        // as set, in force without a mask
  bool FShowing = false;     // the widget's text changes to the mask's
  bool FReEntering = false;  // the focus comes back after a failed validation
};

class TMaskEdit : public TCustomMaskEdit {
  QUILLET_CLASS(TMaskEdit)

 public:
  explicit TMaskEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {}
};
