// The Qt half of TCustomMaskEdit: the widget's text under the mask, and positions of the
// mask as positions of the widget's text.
#include "mask.h"

#include <algorithm>

#include "qtbridge_graphics.h"
#include "stdctrls_qt.h"

namespace {

// A position of the mask is one character of the shown text: one code point, which
// may take two UTF-16 units.
int UnitOfPos(const QString& Text, int Pos) {
  int unit = 0;
  for (int p = 0; p < Pos && unit < Text.size(); ++p)
    unit += Text[unit].isHighSurrogate() && unit + 1 < Text.size() ? 2 : 1;
  return unit;
}

int PosOfUnit(const QString& Text, int Unit) {
  int pos = 0;
  for (int unit = 0; unit < Unit && unit < Text.size(); ++pos)
    unit += Text[unit].isHighSurrogate() && unit + 1 < Text.size() ? 2 : 1;
  return pos;
}

}  // namespace

// --- The widget's text under the mask --------------------------------------------------

void TCustomMaskEdit::ShowMask(int Caret, bool Modified) {
  const QString text = AnsiToQString(FMask.EditText());
  if (text != Edit()->Text()) {
    FShowing = true;
    Edit()->SetText(text);
    FShowing = false;
  }
  SetCaret(Caret);
  SetModified(Modified);
}

// Every change of the widget's text passes here: the mask's own, reported as it is,
// and the widget's own edits (a paste from its menu, a drop), which are fitted to the
// mask position by position before they are reported.
void TCustomMaskEdit::Change() {
  if (!FShowing && IsMasked()) {
    FitNativeEdit();
    return;
  }
  TCustomEdit::Change();
}

void TCustomMaskEdit::FitNativeEdit() {
  const int caret = CaretPos();
  const bool modified = Modified();
  FMask.SetEditText(TCustomEdit::GetText());
  if (AnsiToQString(FMask.EditText()) == Edit()->Text())
    TCustomEdit::Change();
  else
    ShowMask(std::min(caret, FMask.Length()), modified);
}

int TCustomMaskEdit::CaretPos() const {
  return PosOfUnit(Edit()->Text(), Edit()->SelEnd());
}

void TCustomMaskEdit::SetCaret(int Pos) {
  const int unit = UnitOfPos(Edit()->Text(), Pos);
  Edit()->SetSel(unit, unit);
}

bool TCustomMaskEdit::Selection(int& Start, int& End) const {
  const QString text = Edit()->Text();
  Start = PosOfUnit(text, Edit()->SelStart());
  End = PosOfUnit(text, Edit()->SelEnd());
  return Start != End;
}
