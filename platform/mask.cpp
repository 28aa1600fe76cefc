// TCustomMaskEdit and TMaskEdit: typing, deleting and pasting under an edit mask, the
// validation when the edit is left, and the published properties.
#include "mask.h"

#include <algorithm>

#include "bridge.h"
#include "windows.h"

namespace {

const char* const MaskEditError = "Invalid input value.  Use escape key to abandon changes";

}  // namespace

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TCustomMaskEdit::SetEditMask(const AnsiString& Value) {
  if (Value == FEditMask) return;
  const AnsiString text = Text();
  FEditMask = Value;
  FMask = TMaskedText(Value);
  // The mask's own length takes the place of the limit, which counts bytes.
  TCustomEdit::SetMaxLength(IsMasked() ? 0 : FMaxLength);
  if (IsMasked()) {
    FMask.SetText(text);
    ShowMask(FMask.NextEditable(0), false);
  } else {
    TCustomEdit::RealSetText(text);
    SetModified(false);
  }
  FOriginal = EditText();
}

AnsiString TCustomMaskEdit::EditText() const {
  return IsMasked() ? FMask.EditText() : TCustomEdit::GetText();
}

void TCustomMaskEdit::SetEditText(const AnsiString& Value) {
  if (!IsMasked()) {
    SetText(Value);
    return;
  }
  FMask.SetEditText(Value);
  ShowMask(FMask.NextEditable(0), false);
  FOriginal = EditText();
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TCustomMaskEdit::SetMaxLength(int Value) {
  FMaxLength = Value;
  if (!IsMasked()) TCustomEdit::SetMaxLength(Value);
}

AnsiString TCustomMaskEdit::GetText() const {
  return IsMasked() ? FMask.Text() : TCustomEdit::GetText();
}

void TCustomMaskEdit::RealSetText(const AnsiString& Value) {
  if (IsMasked()) {
    FMask.SetText(Value);
    ShowMask(FMask.NextEditable(0), false);
  } else {
    TCustomEdit::RealSetText(Value);
    SetModified(false);
  }
  FOriginal = EditText();
}

int TCustomMaskEdit::GetTextLen() const { return static_cast<int>(EditText().size()); }

void TCustomMaskEdit::Deselect() { SetSelStart(GetTextLen()); }

void TCustomMaskEdit::Reset() {
  if (!Modified()) return;
  SetEditText(FOriginal);
}

// --- Typing ------------------------------------------------------------------------------

void TCustomMaskEdit::KeyDown(Word& Key, TShiftState Shift) {
  TCustomEdit::KeyDown(Key, Shift);
  if (!IsMasked() || Key == 0 || (Shift & ssAlt)) return;
  switch (Key) {
    case VK_DELETE:
      if (CanChange()) {
        if (Shift & ssShift)
          Cut();
        else
          DeleteChars(false);
      }
      Key = 0;
      return;
    case VK_INSERT:
      if (!(Shift & ssShift)) return;  // Ctrl+Insert copies as ever
      if (CanChange()) Paste();
      Key = 0;
      return;
    case VK_ESCAPE:
      if (!Modified()) return;
      Reset();
      Key = 0;
      return;
    default:
      return;
  }
}

void TCustomMaskEdit::KeyPress(char& Key) {
  TCustomEdit::KeyPress(Key);
  if (!IsMasked() || Key == 0) return;
  const auto b = static_cast<unsigned char>(Key);
  switch (b) {
    case '\b': if (CanChange()) DeleteChars(true); Key = 0; return;
    case 22: if (CanChange()) Paste(); Key = 0; return;  // Ctrl+V
    case 24: if (CanChange()) Cut(); Key = 0; return;    // Ctrl+X
    default: break;
  }
  if (b < 32 || b == 127) return;  // Enter, Esc, Ctrl+C, ...: the edit's own
  AnsiString ch;
  const bool whole = WholeChar(Key, ch);
  Key = 0;
  if (whole && CanChange()) TypeChar(ch);
}

bool TCustomMaskEdit::WholeChar(char Byte, AnsiString& Ch) {
  if (FPendingBytes.empty() && !IsDBCSLeadByte(static_cast<unsigned char>(Byte))) {
    Ch.assign(1, Byte);
    return true;
  }
  FPendingBytes.push_back(Byte);
  if (FPendingBytes.size() > 1 && CharLength(FPendingBytes, 0) == FPendingBytes.size()) {
    Ch.swap(FPendingBytes);
    FPendingBytes.clear();
    return true;
  }
  if (FPendingBytes.size() >= 4) FPendingBytes.clear();  // no character of any code page
  return false;
}

// A selection is emptied first and the character goes in at its start; a character
// that no position takes leaves everything as it was.
void TCustomMaskEdit::TypeChar(const AnsiString& Ch) {
  TMaskedText typed = FMask;
  int start, end;
  if (Selection(start, end)) typed.Clear(start, end);
  const int caret = typed.Input(start, Ch);
  if (caret < 0) {
    MessageBeep(0);
    return;
  }
  FMask = typed;
  ShowMask(caret, true);
}

void TCustomMaskEdit::DeleteChars(bool Backward) {
  int start, end;
  if (Selection(start, end)) {
    FMask.Clear(start, end);
    ShowMask(start, true);
    return;
  }
  if (Backward) {
    const int pos = FMask.PrevEditable(start);
    if (pos < 0) return;
    FMask.Clear(pos, pos + 1);
    ShowMask(pos, true);
  } else {
    const int pos = FMask.NextEditable(start);
    if (pos >= FMask.Length()) return;
    FMask.Clear(pos, pos + 1);
    ShowMask(start, true);
  }
}

// The clipboard's characters are typed one by one; those no position takes are left out.
void TCustomMaskEdit::Paste() {
  const AnsiString text = ClipboardText();
  int caret, end;
  if (Selection(caret, end)) FMask.Clear(caret, end);
  for (std::size_t i = 0; i < text.size(); i = NextCharIndex(text, i)) {
    const int next = FMask.Input(caret, text.substr(i, CharLength(text, i)));
    if (next >= 0) caret = next;
  }
  ShowMask(caret, true);
}

void TCustomMaskEdit::Cut() {
  int start, end;
  if (!Selection(start, end)) return;
  CopySelection(Edit());
  DeleteChars(false);
}

// --- Entering and leaving --------------------------------------------------------------

void TCustomMaskEdit::DoEnter() {
  // Coming back after a failed validation changes nothing: the caret stays on the
  // position to fill, and the changes stay abandonable.
  if (FReEntering) return;
  FOriginal = EditText();
  TCustomEdit::DoEnter();
}

void TCustomMaskEdit::ValidateEdit() {
  if (!IsMasked() || !Modified()) return;
  const int missing = FMask.FirstMissing();
  if (missing < 0) return;
  SetCaret(missing);
  MessageBeep(0);
  throw EDBEditError(MaskEditError);
}

// A text that does not pass keeps the focus here. The focus comes back once the move
// away is over, from the event loop: taking it back within that move would only start
// the move again, and the message queue is emptied within it.
void TCustomMaskEdit::CMExit(TMessage& Message) {
  try {
    ValidateEdit();
  } catch (...) {
    FReEntering = true;
    const HWND self = Handle();
    RunFromEventLoop([self] {
      if (auto* edit = dynamic_cast<TCustomMaskEdit*>(FindControl(self))) edit->ReEnter();
    });
    throw;
  }
  TCustomEdit::Dispatch(Message);
}

void TCustomMaskEdit::ReEnter() {
  if (CanFocus()) {
    SetFocus();
    const int missing = FMask.FirstMissing();
    if (missing >= 0) SetCaret(missing);
  }
  FReEntering = false;
}

void TCustomMaskEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_EXIT: CMExit(Message); return;
    // Esc abandons the changes here before a form's cancel button sees it.
    case CM_WANTSPECIALKEY:
      if (Message.WParam == VK_ESCAPE && IsMasked() && Modified()) {
        Message.Result = 1;
        return;
      }
      break;
    case EM_LIMITTEXT: SetMaxLength(static_cast<int>(Message.WParam)); return;
    default: break;
  }
  TCustomEdit::Dispatch(Message);
}

// --- Published properties ----------------------------------------------------------------

const TClassInfo& TCustomMaskEdit::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TCustomMaskEdit, TCustomEdit>({});
  return info;
}

const TClassInfo& TMaskEdit::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TMaskEdit, TCustomMaskEdit>({
      Prop<TCustomEdit>("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect, true),
      Prop<TCustomEdit>("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle,
                        bsSingle),
      Prop<TCustomMaskEdit>("EditMask", &TCustomMaskEdit::EditMask, &TCustomMaskEdit::SetEditMask),
      Prop<TCustomMaskEdit>("MaxLength", &TCustomMaskEdit::MaxLength,
                            &TCustomMaskEdit::SetMaxLength)
          .Stored(&TCustomMaskEdit::IsMaxLengthStored),
      Prop<TCustomEdit>("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false),
      Prop<TCustomEdit>("Text", &TCustomEdit::Text, &TCustomEdit::SetText),
      Prop<TCustomEdit>("OnChange", &TCustomEdit::OnChange),
  });
  return info;
}
