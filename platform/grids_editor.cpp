// The grid's editor protocol and TInplaceEdit: showing, loading, placing and hiding the
// editor, its text going to the cell on every change, and the keys it hands on.
#include "bridge.h"
#include "forms.h"
#include "grids.h"
#include "windows.h"

// --- The grid's side ---------------------------------------------------------------------

TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

void TCustomGrid::SetEditorMode(bool Value) {
  if (Value)
    ShowEditor();
  else
    HideEditor();
}

void TCustomGrid::ShowEditor() {
  if ((FOptions & (goEditing | goRowSelect)) != goEditing) return;
  FEditorMode = true;
  UpdateEdit();
}

void TCustomGrid::HideEditor() {
  FEditorMode = false;
  HideEdit();
}

void TCustomGrid::InvalidateEditor() {
  FInplaceCol = -1;
  FInplaceRow = -1;
  UpdateEdit();
}

bool TCustomGrid::CanEditShow() const {
  return (FOptions & (goEditing | goRowSelect)) == goEditing && FEditorMode &&
         !(ComponentState() & csDesigning) &&
         ((FOptions & goAlwaysShowEditor) || IsActiveControl());
}

// The editor over the current cell, loaded for it when it was loaded for another.
void TCustomGrid::UpdateEdit() {
  if (!CanEditShow()) return;
  if (!FInplaceEdit) {
    TInplaceEdit* editor = CreateEditor();
    editor->FGrid = this;
    editor->SetVisible(false);
    editor->SetParent(this);
    FInplaceEdit = editor;
  }
  if (FInplaceCol != FCurrent.X || FInplaceRow != FCurrent.Y) {
    UpdateText();
    LoadEditor();
  }
  if (CanEditShow()) FInplaceEdit->Move(CellRect(FCurrent.X, FCurrent.Y));
}

void TCustomGrid::LoadEditor() {
  FInplaceCol = FCurrent.X;
  FInplaceRow = FCurrent.Y;
  {
    TNesting loading(FEditorLoading);
    FInplaceEdit->UpdateContents();
  }
  FCanEditModify = FInplaceEdit->MaxLength() != -1;
  FInplaceEdit->SelectAll();
}

void TCustomGrid::UpdateText() {
  if (FInplaceEdit && FInplaceCol >= 0 && FInplaceRow >= 0)
    SetEditText(FInplaceCol, FInplaceRow, FInplaceEdit->Text());
}

void TCustomGrid::HideEdit() {
  if (!FInplaceEdit) return;
  try {
    UpdateText();
  } catch (...) {
    FInplaceCol = FInplaceRow = -1;
    HideEditorWindow();
    throw;
  }
  FInplaceCol = FInplaceRow = -1;
  HideEditorWindow();
}

// The focus goes back to the grid before the editor hides, so that it stays here.
void TCustomGrid::HideEditorWindow() {
  if (!FInplaceEdit || !FInplaceEdit->Visible()) return;
  if (FInplaceEdit->Focused()) FocusWidget(this);
  FInplaceEdit->SetVisible(false);
}

void TCustomGrid::EditorTextChanged() {
  if (FEditorLoading || FInplaceCol < 0 || FInplaceRow < 0) return;
  SetEditText(FInplaceCol, FInplaceRow, FInplaceEdit->Text());
}

AnsiString TCustomGrid::GetEditText(int ACol, int ARow) {
  AnsiString value;
  if (OnGetEditText) OnGetEditText(this, ACol, ARow, value);
  return value;
}

void TCustomGrid::SetEditText(int ACol, int ARow, const AnsiString& Value) {
  if (OnSetEditText) OnSetEditText(this, ACol, ARow, Value);
}

AnsiString TCustomGrid::GetEditMask(int ACol, int ARow) {
  AnsiString value;
  if (OnGetEditMask) OnGetEditMask(this, ACol, ARow, value);
  return value;
}

AnsiString TStringGrid::GetEditText(int ACol, int ARow) {
  AnsiString value = Cells(ACol, ARow);
  if (OnGetEditText) OnGetEditText(this, ACol, ARow, value);
  return value;
}

void TStringGrid::SetEditText(int ACol, int ARow, const AnsiString& Value) {
  {
    TNesting own(FEditUpdate);
    if (Value != Cells(ACol, ARow)) SetCells(ACol, ARow, Value);
  }
  TCustomGrid::SetEditText(ACol, ARow, Value);
}

// --- TInplaceEdit ------------------------------------------------------------------------

TInplaceEdit::TInplaceEdit(TComponent* AOwner)
    : TCustomMaskEdit(AOwner), FGrid(dynamic_cast<TCustomGrid*>(AOwner)) {
  SetBorderStyle(bsNone);
  SetTabStop(false);
  SetVisible(false);
  // The text starts at the top, where the grid draws a cell's text.
  AlignEditTextTop(this);
}

void TInplaceEdit::UpdateContents() {
  SetText("");
  SetEditMask(FGrid->GetEditMask(FGrid->Col(), FGrid->Row()));
  SetText(FGrid->GetEditText(FGrid->Col(), FGrid->Row()));
  SetMaxLength(FGrid->GetEditLimit());
  SetModified(false);
}

void TInplaceEdit::BoundsChanged() {
  const TRect r = Rect(2, 2, Width() - 2, Height());
  Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
  Perform(EM_SCROLLCARET, 0, 0);
}

void TInplaceEdit::Move(const TRect& Loc) {
  if (Loc.Width() <= 0 || Loc.Height() <= 0) {
    if (FGrid)
      FGrid->HideEditorWindow();
    else
      SetVisible(false);
    return;
  }
  SetBounds(Loc.Left, Loc.Top, Loc.Width(), Loc.Height());
  SetVisible(true);
  BringToFront();
  // Placing the text leaves the selection as it was (the edit's caret scroll drops it).
  const int start = SelStart(), length = SelLength();
  BoundsChanged();
  if (SelStart() != start || SelLength() != length) {
    SetSelStart(start);
    SetSelLength(length);
  }
  if (FGrid && FGrid->Focused()) FocusWidget(this);
}

void TInplaceEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SETFOCUS:
      // The form keeps the grid as its focused control while the editor has the focus:
      // the grid's OnEnter and OnExit frame both, and the form's cancel mode reaches
      // the grid, which passes it on.
      if (TCustomForm* form = GetParentForm(this); form && FGrid) form->SetFocusedControl(FGrid);
      TControl::Dispatch(Message);
      return;
    case WM_GETDLGCODE:
      TCustomMaskEdit::Dispatch(Message);
      if (FGrid && (FGrid->Options() & goTabs)) Message.Result |= DLGC_WANTTAB;
      return;
    case WM_MOUSEWHEEL:
      if (FGrid) {
        Message.Result = FGrid->Perform(Message.Msg, Message.WParam, Message.LParam);
        return;
      }
      break;
    default: break;
  }
  TCustomMaskEdit::Dispatch(Message);
}

void TInplaceEdit::WndProc(TMessage& Message) {
  if (Message.Msg == WM_LBUTTONDOWN) {
    const DWORD interval = GetDoubleClickTime();
    if (FClickTime != 0 && GetTickCount() - FClickTime < interval) Message.Msg = WM_LBUTTONDBLCLK;
    FClickTime = 0;
  }
  TCustomMaskEdit::WndProc(Message);
}

void TInplaceEdit::GridKeyDown(Word& Key, TShiftState Shift) { FGrid->KeyDown(Key, Shift); }
void TInplaceEdit::GridKeyPress(char& Key) { FGrid->KeyPress(Key); }

void TInplaceEdit::GridKeyEvent(Word& Key, TShiftState Shift) {
  if (FGrid->OnKeyDown) FGrid->OnKeyDown(FGrid, Key, Shift);
}

bool TInplaceEdit::CaretAtStart() const {
  const TEditCaret c = EditCaretOf(this);
  return c.Pos == 0 && c.Start == 0 && (c.End == 0 || c.End == c.Length);
}

bool TInplaceEdit::CaretAtEnd() const {
  const TEditCaret c = EditCaretOf(this);
  return c.Pos == c.Length && (c.Start == 0 || c.Start == c.End) && c.End == c.Length;
}

// Keys that leave the cell go to the grid (Left, Right, Home and End only at the text's
// edge or with Ctrl, and only with goAlwaysShowEditor); the others fire the grid's
// OnKeyDown and are the edit's own.
void TInplaceEdit::KeyDown(Word& Key, TShiftState Shift) {
  if (!FGrid) {
    TCustomMaskEdit::KeyDown(Key, Shift);
    return;
  }
  const bool leaves = FGrid->Options() & goAlwaysShowEditor;
  const bool ctrl = Shift & ssCtrl;
  bool toGrid = false;
  switch (Key) {
    case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: case VK_ESCAPE: toGrid = true; break;
    case VK_INSERT:
      if (Shift == 0)
        toGrid = true;
      else if (Shift == ssShift && !FGrid->CanEditModify())
        Key = 0;
      break;
    case VK_LEFT: case VK_HOME: toGrid = leaves && (ctrl || CaretAtStart()); break;
    case VK_RIGHT: case VK_END: toGrid = leaves && (ctrl || CaretAtEnd()); break;
    case VK_TAB: toGrid = !(Shift & ssAlt); break;
    case VK_DELETE:
      if (ctrl)
        toGrid = true;
      else if (!FGrid->CanEditModify())
        Key = 0;
      break;
    case VK_F2:
      GridKeyEvent(Key, Shift);
      if (Key == VK_F2) Deselect();
      return;
    default: break;
  }
  if (toGrid) {
    GridKeyDown(Key, Shift);
    Key = 0;
    return;
  }
  if (Key == 0) return;
  GridKeyEvent(Key, Shift);
  if (Key != 0) TCustomMaskEdit::KeyDown(Key, Shift);
}

// The grid's key press first (Enter opens and closes the editor), then what the cell
// accepts: refused characters beep, characters that would change a cell that may not
// change are dropped, Enter selects all or nothing, Tab and Esc are dropped.
void TInplaceEdit::KeyPress(char& Key) {
  if (!FGrid) {
    TCustomMaskEdit::KeyPress(Key);
    return;
  }
  FilterKey(Key);
  if (Key != 0) TCustomMaskEdit::KeyPress(Key);
}

void TInplaceEdit::FilterKey(char& Key) {
  GridKeyPress(Key);
  auto code = [&Key] { return static_cast<unsigned char>(Key); };
  if (code() >= 32 && !FGrid->CanEditAcceptKey(Key)) {
    Key = 0;
    MessageBeep(0);
  }
  switch (code()) {
    case 9: case 27: Key = 0; break;
    case 13: {
      DWORD start = 0, end = 0;
      Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      if (start == 0 && end == static_cast<DWORD>(GetTextLen()))
        Deselect();
      else
        SelectAll();
      Key = 0;
      break;
    }
    case 8: case 22: case 24:
      if (!FGrid->CanEditModify()) Key = 0;
      break;
    default:
      if (code() >= 32 && !FGrid->CanEditModify()) Key = 0;
      break;
  }
}

void TInplaceEdit::KeyUp(Word& Key, TShiftState Shift) {
  if (FGrid)
    FGrid->KeyUp(Key, Shift);
  else
    TCustomMaskEdit::KeyUp(Key, Shift);
}

void TInplaceEdit::DblClick() {
  if (FGrid) FGrid->DblClick();
}

void TInplaceEdit::Change() {
  TCustomMaskEdit::Change();
  if (FGrid) FGrid->EditorTextChanged();
}

bool TInplaceEdit::EditCanModify() const {
  return FGrid ? FGrid->CanEditModify() : TCustomMaskEdit::EditCanModify();
}
