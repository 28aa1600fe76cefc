// The grid: construction and destruction, the grid's side of keeping one column
// object per grid column, and the smaller overrides (edit mask, moving a column,
// focus, the editor button, the per-column popup menu).
#include "nimStringGrid1.h"

TDataGrid1::TDataGrid1(TComponent* AOwner) : TStringGrid(AOwner) {
  SetDefaultRowHeight(20);
  FBGImage = std::make_unique<TBitmap>();
  FColumnsSyncLock = 2;
  SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing |
             goEditing);
  FColumns = CreateColumns();
  HideEditor();
  FColumnsSyncLock = 0;
  SizeChanged(ColCount(), RowCount());
}

// The columns go first: each one's destruction calls back into the grid.
TDataGrid1::~TDataGrid1() { delete FColumns; }

TDataGridColumns* TDataGrid1::CreateColumns() {
  return new TDataGridColumns(this, &TColumn::StaticClassInfo());
}

// The old columns go and the copies come under the lock, and the count follows once at
// the end: following each freed column down to one would take the fixed columns away.
void TDataGrid1::SetColumns(TDataGridColumns* Value) {
  try {
    TNesting hold(FColumnsSyncLock);
    FColumns->Assign(Value);
  } catch (...) {
    UpdateColCount(FColumns->Count());
    throw;
  }
  UpdateColCount(FColumns->Count());
}

void TDataGrid1::SetBGImage(TBitmap* Value) {
  FBGImage->Assign(Value);
  Invalidate();
}

void TDataGrid1::SetRowCountMin(int Value) {
  FRowCountMin = Value < 0 ? 0 : Value;
  if (FRowCountMin > RowCount()) SetRowCount(FRowCountMin);
  RowCountMinChanged();
}

void TDataGrid1::EditButtonClick() {
  if (OnEditButtonClick) OnEditButtonClick(this);
}

// --- Column count ----------------------------------------------------------------------------

// The columns before ColCount keep their objects; the surplus go from the lowest on.
void TDataGrid1::SizeChanged(int, int) {
  if (IsLoading() || FColumnsSyncLock != 0) return;
  TNesting hold(FColumnsSyncLock);
  while (FColumns->Count() > ColCount()) delete FColumns->Items(ColCount());
  while (FColumns->Count() < ColCount()) FColumns->Add();
}

void TDataGrid1::UpdateColCount(int NewColCount) {
  if (FColumnsSyncLock > 0 || IsLoading()) return;
  TNesting hold(FColumnsSyncLock);
  SetColCount(NewColCount);
}

// --- Smaller overrides ------------------------------------------------------------------------

AnsiString TDataGrid1::GetEditMask(int ACol, int ARow) {
  AnsiString mask;
  if (ACol >= 0 && ACol < FColumns->Count()) mask = FColumns->Items(ACol)->EditMask();
  if (OnGetEditMask) OnGetEditMask(this, ACol, ARow, mask);
  return mask;
}

// A column object moves along only when both places hold one; the cells move anyway.
void TDataGrid1::ColumnMoved(int FromIndex, int ToIndex) {
  if (FromIndex < FColumns->Count() && ToIndex < FColumns->Count())
    FColumns->Items(FromIndex)->SetIndex(ToIndex);
  TStringGrid::ColumnMoved(FromIndex, ToIndex);
}

namespace {

bool AlwaysEditing(TGridOptions Options) {
  return (Options & goEditing) && (Options & goAlwaysShowEditor);
}

}  // namespace

void TDataGrid1::DoEnter() {
  if (AlwaysEditing(Options())) ShowEditor();
  TStringGrid::DoEnter();
}

void TDataGrid1::DoExit() {
  if (AlwaysEditing(Options())) HideEditor();
  TStringGrid::DoExit();
}

// A release on a fixed cell counts: a title cell opens its column's menu.
void TDataGrid1::DefaultHandler(TMessage& Message) {
  TStringGrid::DefaultHandler(Message);
  if (Message.Msg != WM_RBUTTONUP) return;
  const TGridCoord cell = MouseCoord(Message.XPos(), Message.YPos());
  if (cell.X < 0 || cell.Y < 0 || cell.X >= FColumns->Count()) return;
  TPopupMenu* menu = FColumns->Items(cell.X)->PopupMenu();
  if (!menu || !menu->AutoPopup()) return;
  SendCancelMode(nullptr);
  menu->SetPopupComponent(this);
  const TPoint at = ClientToScreen({Message.XPos(), Message.YPos()});
  menu->Popup(at.X, at.Y);
  Message.Result = 1;
}
