// TDataGridInplaceEdit: made by the grid, loaded for each cell from the cell's column,
// committing a modified cell by the column's Format, and its keys.
#include "nimStringGrid1.h"

TInplaceEdit* TDataGrid1::CreateEditor() { return new TDataGridInplaceEdit(this); }

TDataGridInplaceEdit::TDataGridInplaceEdit(TComponent* AOwner) : TInplaceEdit(AOwner) {
  FEditButtonWidth = GetSystemMetrics(SM_CXVSCROLL);
  FButtonKind = ebkNone;
}

// The list goes with the editor as one of its children; nothing may reach it after.
TDataGridInplaceEdit::~TDataGridInplaceEdit() {
  if (MouseCapture() || (FPickListBox && FPickListBox->MouseCapture())) ReleaseCapture();
  FPickListShown = false;
  FCurrentList = nullptr;
}

TDataGrid1* TDataGridInplaceEdit::DataGrid() const { return static_cast<TDataGrid1*>(Grid()); }

TColumn* TDataGridInplaceEdit::CurrentColumn() const {
  TDataGrid1* grid = DataGrid();
  if (!grid || !grid->Columns()) return nullptr;
  const int col = grid->Col();
  return col >= 0 && col < grid->Columns()->Count() ? grid->Columns()->Items(col) : nullptr;
}

// --- Loading ---------------------------------------------------------------------------

// A list still open from the last load (the cell changed under it) closes first.
void TDataGridInplaceEdit::UpdateContents() {
  HidePickList(false);
  TColumn* column = CurrentColumn();
  TEditorButtonKind kind = ebkNone;
  if (column) {
    switch (column->ButtonStyle()) {
      case cbsEllipsis: kind = ebkEllipsis; break;
      case cbsAuto:
        if (column->PickList()->Count() > 0 && !column->ReadOnly()) kind = ebkPickList;
        break;
      case cbsNone: break;
    }
  }
  SetButtonKind(kind);
  TInplaceEdit::UpdateContents();
  if (column) SetMaxLength(column->MaxLength());
  FOriginalText = EditText();
}

void TDataGridInplaceEdit::SetButtonKind(TEditorButtonKind Kind) {
  FButtonKind = Kind;
  if (Kind == ebkPickList) {
    if (!FPickListBox) {
      auto* list = new TPopupListbox(this);
      list->SetVisible(false);
      list->SetParent(this);
      list->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                               int Y) { PickListMouseUp(Sender, Button, Shift, X, Y); };
      list->SetIntegralHeight(true);
      list->SetItemHeight(11);
      FPickListBox = list;
    }
    FCurrentList = FPickListBox;
  } else {
    FCurrentList = nullptr;
  }
  TColumn* column = CurrentColumn();
  SetReadOnly(column && (column->ReadOnly() || (Kind == ebkPickList && column->LimitToList())));
  // Painted with the editor's next paint: the grid places the editor over the new
  // cell right after this load, and painting it here, at the old place, is lost.
  Invalidate();
}

// --- Committing ------------------------------------------------------------------------

namespace {

// The letters that stand for today in a date cell, whatever follows them.
bool MeansToday(const AnsiString& Text) {
  const AnsiString first = UpperCase(Text.substr(0, 1));
  return AnsiString("NTHJD").find(first) != AnsiString::npos;
}

AnsiString Converted(const AnsiString& Text, TColumnFormat Format) {
  switch (Format) {
    case cfNumber: return FloatToStr(StrToFloat(Text));
    case cfDate: return MeansToday(Text) ? DateToStr(Now()) : DateToStr(StrToDate(Text));
    case cfString: break;
  }
  return Text;
}

}  // namespace

void TDataGridInplaceEdit::CommitEdit() {
  if (!Modified()) return;
  TDataGrid1* grid = DataGrid();
  if (!grid) return;
  if (TColumn* column = CurrentColumn()) {
    const int col = grid->Col(), row = grid->Row();
    try {
      const AnsiString text = grid->Cells(col, row);
      if (!text.empty()) grid->SetCells(col, row, Converted(text, column->Format()));
    } catch (...) {  // whatever failed, the cell gets its loaded text back
      MessageBeep(0);
      const AnsiString original = FOriginalText;
      grid->SetEditText(col, row, original);
      grid->SetCells(col, row, original);
      SetModified(false);
    }
  }
  if (grid->OnUserChanged) grid->OnUserChanged(this);
}

// --- Keys ------------------------------------------------------------------------------

void RemovePendingMessage(HWND Wnd, UINT Msg) {
  TMsg m;
  m.message = 0;
  if (PeekMessage(&m, Wnd, Msg, Msg, PM_REMOVE) && m.message == WM_QUIT)
    PostQuitMessage(static_cast<int>(m.wParam));
}

void TDataGridInplaceEdit::KeyDown(Word& Key, TShiftState Shift) {
  TDataGrid1* grid = DataGrid();
  if (!grid) {
    TInplaceEdit::KeyDown(Key, Shift);
    return;
  }
  if (FButtonKind == ebkEllipsis && Key == VK_RETURN && (Shift & (ssShift | ssAlt | ssCtrl)) == ssCtrl) {
    grid->EditButtonClick();
    // The line feed this key has queued would reach the edit.
    RemovePendingMessage(Handle(), WM_CHAR);
    return;
  }
  if (Key == VK_TAB || (Key >= VK_PRIOR && Key <= VK_DOWN)) CommitEdit();
  if (IsRowOperationKey(grid, Key, Shift)) {
    GridKeyDown(Key, Shift);
    Key = 0;
    Shift = 0;
  }
  TInplaceEdit::KeyDown(Key, Shift);
}

void TDataGridInplaceEdit::KeyPress(char& Key) {
  if (!DataGrid()) {
    TInplaceEdit::KeyPress(Key);
    return;
  }
  FilterKey(Key);
  if (Key == 0) return;
  if (FButtonKind == ebkPickList && ReadOnly() && QuickSelect(Key)) Key = 0;
  TInplaceEdit::KeyPress(Key);
}

bool TDataGridInplaceEdit::QuickSelect(char Key) {
  TColumn* column = CurrentColumn();
  if (!FCurrentList) return false;
  if (!FPickListShown) {
    if (!column) return false;
    FCurrentList->Items()->Assign(column->PickList());
  }
  const AnsiString key = UpperCase(AnsiString(1, Key));
  TStrings* items = FCurrentList->Items();
  for (int i = 0; i < items->Count(); ++i) {
    const AnsiString item = items->Strings(i);
    if (item.empty() || UpperCase(item.substr(0, 1)) != key) continue;
    TDataGrid1* grid = DataGrid();
    SetText(item);
    grid->SetEditText(grid->Col(), grid->Row(), item);
    SetModified(true);
    return true;
  }
  return false;
}

// --- The text rectangle ----------------------------------------------------------------

void TDataGridInplaceEdit::BoundsChanged() {
  TRect r = Rect(2, 2, Width() - 2, Height());
  if (FButtonKind != ebkNone) r.Right -= FEditButtonWidth;
  Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
  Perform(EM_SCROLLCARET, 0, 0);
}

const TClassInfo& TDataGridInplaceEdit::StaticClassInfo() {
  static const TClassInfo info = MakeClassInfo<TDataGridInplaceEdit, TInplaceEdit>({});
  return info;
}
