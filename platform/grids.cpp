// TCustomGrid: counts, sizes, the current cell and its cell-focus step, the selection,
// scrolling and where cells lie.
#include "grids.h"

#include <algorithm>
#include <climits>

#include "grids_axis.h"
#include "grids_scroll.h"
#include "windows.h"

namespace {

// Keeps the grid's counts, sizes, scroll position, current cell and selection, and works out where
// cells lie. No cell position is cached: Horz and Vert gather the fields into an axis whenever
// geometry is needed. Setters that move cells about end in LayoutChanged, which clamps the scroll
// position and then refreshes scroll bars, editor and picture. A move of the current cell runs
// from FocusCell through MoveCurrent, which asks SelectCell, scrolls the cell into view and
// invalidates the old and new selections. FCurrent and FAnchor are opposite corners of the
// selection, so code that changes a count or an option must keep both in step.
const char* const IndexOutOfRange = "Grid index out of range";

}  // namespace

// The scroll bar helper is made in the initializer list because LayoutChanged and MoveTopLeft use
// it without a null test; it has to exist before anything can reach them.
TCustomGrid::TCustomGrid(TComponent* AOwner)
    : TCustomControl(AOwner), FScrollBarsWidget(std::make_unique<TGridScrollBars>(this)) {
  // Clicks come from the cell-focus step, not from the release.
  SetControlStyle(csCaptureMouse | csOpaque | csDoubleClicks);
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(Left(), Top(), 320, 120);
  FScrollBarsWidget->SetBorder(FBorderStyle == bsSingle);
  FScrollBarsWidget->Update();
}

// The editor goes first, while the grid is whole.
TCustomGrid::~TCustomGrid() {
  TInplaceEdit* editor = FInplaceEdit;
  // Cleared before the delete, so that code which tests FInplaceEdit, such as IsActiveControl,
  // finds no editor while it is being destroyed.
  FInplaceEdit = nullptr;
  delete editor;
}

// --- Where cells lie ----------------------------------------------------------------

TGridAxis TCustomGrid::Horz() const {
  // The numbers are copied but Sizes points at the live vector, so an axis is good only until the
  // next change. Fetch a new one after altering counts, sizes or FTopLeft.
  TGridAxis a;
  a.Count = FColCount;
  a.Fixed = FFixedCols;
  a.First = FTopLeft.X;
  a.Extent = ClientWidth();
  // One line width serves the whole axis: either option alone makes room for a line at fixed and
  // scrolling columns alike.
  a.Line = (FOptions & (goFixedVertLine | goVertLine)) ? FGridLineWidth : 0;
  a.Default = FDefaultColWidth;
  a.Sizes = &FColWidths;
  return a;
}

TGridAxis TCustomGrid::Vert() const {
  TGridAxis a;
  a.Count = FRowCount;
  a.Fixed = FFixedRows;
  a.First = FTopLeft.Y;
  a.Extent = ClientHeight();
  a.Line = (FOptions & (goFixedHorzLine | goHorzLine)) ? FGridLineWidth : 0;
  a.Default = FDefaultRowHeight;
  a.Sizes = &FRowHeights;
  return a;
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const { return {Horz().Hit(X), Vert().Hit(Y)}; }

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  const TGridCoord c = MouseCoord(X, Y);
  ACol = c.X;
  ARow = c.Y;
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
  const TGridAxis h = Horz(), v = Vert();
  const int x = h.Start(ACol), y = v.Start(ARow);
  // A negative start on either axis means the cell is not shown, and the empty rectangle tells
  // callers so.
  if (x < 0 || y < 0) return {};
  // Cut at the client edge: a column that starts at 300 with width 64 in a client 320 wide ends at
  // 320, not 364.
  return Rect(x, y, std::min(x + h.Size(ACol), h.Extent), std::min(y + v.Size(ARow), v.Extent));
}

namespace {

// The client span of the lines Lo .. Hi that are shown, grid lines included.
bool ShownSpan(const TGridAxis& A, int Lo, int Hi, int& From, int& To) {
  // These seeds make an empty match fail by itself: if no shown line falls in Lo .. Hi, From stays
  // above To and the result is false.
  From = INT_MAX;
  To = INT_MIN;
  A.ForEachShown([&](int I, int X) {
    if (I < Lo || I > Hi) return;
    From = std::min(From, X);
    To = std::max(To, X + A.Step(I));
  });
  To = std::min(To, A.Extent);
  return From < To;
}

}  // namespace

TRect TCustomGrid::BoxRect(const TGridRect& Cells) const {
  int x0, x1, y0, y1;
  // When the columns fail, the rows are not measured and y0 and y1 stay unset; the return comes
  // before they could be read.
  if (!ShownSpan(Horz(), Cells.Left, Cells.Right, x0, x1) ||
      !ShownSpan(Vert(), Cells.Top, Cells.Bottom, y0, y1))
    return {};
  return Rect(x0, y0, x1, y1);
}

void TCustomGrid::InvalidateBox(const TGridRect& Cells) {
  if (!Showing()) return;  // it paints all when it shows
  const TRect r = BoxRect(Cells);
  // The last argument, 0, asks for no background erase, so the area is just painted over.
  if (r.Width() > 0 && r.Height() > 0) InvalidateRect(Handle(), &r, 0);
}

void TCustomGrid::InvalidateCell(int ACol, int ARow) { InvalidateBox({ACol, ARow, ACol, ARow}); }
void TCustomGrid::InvalidateCol(int ACol) { InvalidateBox({ACol, 0, ACol, FRowCount - 1}); }
void TCustomGrid::InvalidateRow(int ARow) { InvalidateBox({0, ARow, FColCount - 1, ARow}); }

// --- Counts -------------------------------------------------------------------------------

void TCustomGrid::SetColCount(int Value) {
  if (Value < 1) Value = 1;
  if (Value == FColCount) return;
  // Fixed columns shrink first, while the old count still holds, so that they stay below the count
  // throughout. With 5 columns, 3 of them fixed, a new count of 2 leaves 1 fixed. This step also
  // resets the current cell.
  if (Value <= FFixedCols) SetFixedCols(Value - 1);
  ChangeSize(Value, FRowCount);
}

void TCustomGrid::SetRowCount(int Value) {
  if (Value < 1) Value = 1;
  if (Value == FRowCount) return;
  if (Value <= FFixedRows) SetFixedRows(Value - 1);
  ChangeSize(FColCount, Value);
}

void TCustomGrid::ChangeSize(int NewColCount, int NewRowCount) {
  const int oldCols = FColCount, oldRows = FRowCount;
  FColCount = NewColCount;
  FRowCount = NewRowCount;
  // An empty vector stays empty, since it already means the default for every column. Otherwise it
  // must match the count, and added columns take the default width.
  if (!FColWidths.empty()) FColWidths.resize(static_cast<std::size_t>(FColCount), FDefaultColWidth);
  if (!FRowHeights.empty())
    FRowHeights.resize(static_cast<std::size_t>(FRowCount), FDefaultRowHeight);
  // A cell that went away takes the current cell to the last one left, without events.
  FCurrent.X = std::min(FCurrent.X, FColCount - 1);
  FCurrent.Y = std::min(FCurrent.Y, FRowCount - 1);
  // With goRowSelect the anchor marks the row's end, so it follows growth as well: from 5 to 8
  // columns it goes from 4 to 7. Otherwise it is only pulled back inside.
  FAnchor.X = (FOptions & goRowSelect) ? FColCount - 1 : std::min(FAnchor.X, FColCount - 1);
  FAnchor.Y = std::min(FAnchor.Y, FRowCount - 1);
  // FTopLeft may still point past the new counts here; the clamp in MoveTopLeft, called from
  // LayoutChanged, brings it back.
  LayoutChanged();
  // Comes last, so an override sees the new counts and a settled layout and gets the old counts as
  // arguments.
  SizeChanged(oldCols, oldRows);
}

void TCustomGrid::SetFixedCols(int Value) {
  if (Value < 0) throw EInvalidGridOperation(IndexOutOfRange);
  // At least one column must remain that is not fixed: ResetCurrent uses FFixedCols as the index
  // of the new current cell.
  if (Value >= FColCount)
    throw EInvalidGridOperation("Fixed column count must be less than column count");
  if (Value == FFixedCols) return;
  FFixedCols = Value;
  ResetCurrent();
}

void TCustomGrid::SetFixedRows(int Value) {
  if (Value < 0) throw EInvalidGridOperation(IndexOutOfRange);
  if (Value >= FRowCount)
    throw EInvalidGridOperation("Fixed row count must be less than row count");
  if (Value == FFixedRows) return;
  FFixedRows = Value;
  ResetCurrent();
}

// Other fixed lines: the grid starts again at its first cell that is not fixed.
void TCustomGrid::ResetCurrent() {
  FTopLeft = {FFixedCols, FFixedRows};
  // Assigned directly, so neither SelectCell nor OnClick has a part in this move.
  FCurrent = FTopLeft;
  FAnchor = FCurrent;
  if (FOptions & goRowSelect) FAnchor.X = FColCount - 1;
  LayoutChanged();
}

// --- Sizes ----------------------------------------------------------------------------------

int TCustomGrid::ColWidths(int Index) const {
  // An index outside the vector, negative ones included, yields the default instead of an
  // exception; only the setter checks the range.
  return Index >= 0 && Index < static_cast<int>(FColWidths.size())
             ? FColWidths[static_cast<std::size_t>(Index)]
             : FDefaultColWidth;
}

int TCustomGrid::RowHeights(int Index) const {
  return Index >= 0 && Index < static_cast<int>(FRowHeights.size())
             ? FRowHeights[static_cast<std::size_t>(Index)]
             : FDefaultRowHeight;
}

namespace {

// Sizes of their own are kept only once a line differs from the default.
bool PutSize(std::vector<int>& Sizes, int Count, int Default, int Index, int Value) {
  if (Index < 0 || Index >= Count) throw EInvalidGridOperation(IndexOutOfRange);
  if (Value < 0) Value = 0;
  if (Sizes.empty()) {
    if (Value == Default) return false;
    Sizes.assign(static_cast<std::size_t>(Count), Default);
  }
  // Taken only after the assign above, which may reallocate the vector.
  int& size = Sizes[static_cast<std::size_t>(Index)];
  if (size == Value) return false;
  size = Value;
  return true;
}

}  // namespace

void TCustomGrid::SetColWidths(int Index, int Value) {
  if (PutSize(FColWidths, FColCount, FDefaultColWidth, Index, Value)) ColWidthsChanged();
}

void TCustomGrid::SetRowHeights(int Index, int Value) {
  if (PutSize(FRowHeights, FRowCount, FDefaultRowHeight, Index, Value)) RowHeightsChanged();
}

void TCustomGrid::SetDefaultColWidth(int Value) {
  // There is no early return for an unchanged default, because widths set for single columns are
  // dropped here even then.
  FColWidths.clear();
  FDefaultColWidth = std::max(0, Value);
  ColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int Value) {
  FRowHeights.clear();
  FDefaultRowHeight = std::max(0, Value);
  RowHeightsChanged();
}

// An override has to call this one, or the scroll range, the editor's place and the picture keep
// the old widths.
void TCustomGrid::ColWidthsChanged() { LayoutChanged(); }
void TCustomGrid::RowHeightsChanged() { LayoutChanged(); }

void TCustomGrid::SetGridLineWidth(int Value) {
  if (Value < 0) Value = 0;
  if (Value == FGridLineWidth) return;
  FGridLineWidth = Value;
  LayoutChanged();
}

void TCustomGrid::SetScrollBars(TScrollStyle Value) {
  if (Value == FScrollBars) return;
  FScrollBars = Value;
  FScrollBarsWidget->Update();
}

void TCustomGrid::SetBorderStyle(TBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  // The border takes client space, so it is set before LayoutChanged measures the client.
  FScrollBarsWidget->SetBorder(Value == bsSingle);
  LayoutChanged();
}

void TCustomGrid::SetFixedColor(TColor Value) {
  if (Value == FFixedColor) return;
  FFixedColor = Value;
  Invalidate();
}

void TCustomGrid::SetDefaultDrawing(bool Value) {
  if (Value == FDefaultDrawing) return;
  FDefaultDrawing = Value;
  Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions Value) {
  // Removed before the comparison, so asking for both options while only goRowSelect is in force
  // counts as no change.
  if (Value & goRowSelect) Value &= ~goAlwaysShowEditor;
  if (Value == FOptions) return;
  FOptions = Value;
  // True unless goEditing is on and goRowSelect is off. The editor is hidden before the row-select
  // step below moves FCurrent away from its cell.
  if ((Value & (goEditing | goRowSelect)) != goEditing)
    HideEditor();
  else if (!FEditorMode && (Value & goAlwaysShowEditor))
    ShowEditor();
  if (Value & goRowSelect) {
    // The selection becomes the single row of the current cell, from the first column that is not
    // fixed to the last.
    FCurrent.X = FFixedCols;
    FAnchor = {FColCount - 1, FCurrent.Y};
  }
  // The line options decide whether lines take room.
  LayoutChanged();
}

// --- Scrolling ----------------------------------------------------------------------------

void TCustomGrid::SetTopRow(int Value) { MoveTopLeft(FTopLeft.X, Value); }
void TCustomGrid::SetLeftCol(int Value) { MoveTopLeft(Value, FTopLeft.Y); }

// LastFull is an index and counts itself: with LeftCol 1 and column 4 the last one wholly shown,
// the result is 4.
int TCustomGrid::VisibleColCount() const { return Horz().LastFull() - FTopLeft.X + 1; }
int TCustomGrid::VisibleRowCount() const { return Vert().LastFull() - FTopLeft.Y + 1; }

void TCustomGrid::MoveTopLeft(int ALeft, int ATop) {
  const TGridAxis h = Horz(), v = Vert();
  // The inner max keeps the upper bound from falling below the lower one, for which std::clamp has
  // no defined result.
  ALeft = std::clamp(ALeft, FFixedCols, std::max(FFixedCols, h.MaxFirst()));
  ATop = std::clamp(ATop, FFixedRows, std::max(FFixedRows, v.MaxFirst()));
  if (ALeft == FTopLeft.X && ATop == FTopLeft.Y) return;
  FTopLeft = {ALeft, ATop};
  FScrollBarsWidget->Update();
  Invalidate();
  // Runs after FTopLeft is stored, since CellRect and the event's handler read the new position.
  TopLeftChanged();
}

void TCustomGrid::TopLeftChanged() {
  // Once the current cell has been scrolled out of view, CellRect is empty and Move hides the
  // editor.
  if (CanEditShow() && FInplaceEdit && FInplaceCol >= 0) FInplaceEdit->Move(CellRect(Col(), Row()));
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

// The current cell in view: scrolled to its edge, never further.
void TCustomGrid::ScrollIntoView(const TGridCoord& Cell) {
  const TGridAxis h = Horz(), v = Vert();
  // Both directions are gathered here and applied by one MoveTopLeft, so a diagonal step fires
  // OnTopLeftChanged once.
  TGridCoord topLeft = FTopLeft;
  // Fixed columns do not scroll, and with goRowSelect the whole row is selected, so neither case
  // calls for sideways scrolling.
  if (!(FOptions & goRowSelect) && Cell.X >= FFixedCols) {
    if (Cell.X < topLeft.X)
      topLeft.X = Cell.X;
    else if (Cell.X > h.LastFull())
      topLeft.X = h.FirstShowing(Cell.X);
  }
  if (Cell.Y >= FFixedRows) {
    if (Cell.Y < topLeft.Y)
      topLeft.Y = Cell.Y;
    else if (Cell.Y > v.LastFull())
      topLeft.Y = v.FirstShowing(Cell.Y);
  }
  MoveTopLeft(topLeft.X, topLeft.Y);
}

void TCustomGrid::LayoutChanged() {
  MoveTopLeft(FTopLeft.X, FTopLeft.Y);  // a larger client or smaller lines scroll back
  // Needed even though MoveTopLeft updates the bars: it returns early when the position holds,
  // while counts or sizes may have changed the range.
  FScrollBarsWidget->Update();
  UpdateEdit();
  Invalidate();
}

// --- The current cell -----------------------------------------------------------------------

void TCustomGrid::SetCol(int Value) {
  // Setting the column it already has does nothing, so OnClick does not fire. The true brings the
  // anchor along, which drops a wider selection.
  if (Value != FCurrent.X) FocusCell(Value, FCurrent.Y, true);
}

void TCustomGrid::SetRow(int Value) {
  if (Value != FCurrent.Y) FocusCell(FCurrent.X, Value, true);
}

// The cell-focus step: the move (which SelectCell may refuse), the editor, OnClick.
void TCustomGrid::FocusCell(int ACol, int ARow, bool NewAnchor) {
  // A refusal by SelectCell merely returns, so the editor update and Click still follow; an index
  // out of range throws and skips both.
  MoveCurrent(ACol, ARow, NewAnchor);
  UpdateEdit();
  Click();
}

void TCustomGrid::MoveCurrent(int ACol, int ARow, bool NewAnchor) {
  // Checked before SelectCell, so OnSelectCell handlers are asked only about cells inside the
  // grid.
  if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount)
    throw EInvalidGridOperation(IndexOutOfRange);
  if (!SelectCell(ACol, ARow)) return;
  // The editor leaves its cell before the cell changes, so what it stores lands there.
  if (!(FOptions & goAlwaysShowEditor)) HideEditor();
  const TGridRect oldSelection = Selection();
  const TGridCoord oldCurrent = FCurrent;
  FCurrent = {ACol, ARow};
  // The anchor stays behind, and the selection stretches, only if the caller asks for that and
  // goRangeSelect allows it.
  if (NewAnchor || !(FOptions & goRangeSelect)) {
    FAnchor = FCurrent;
    if (FOptions & goRowSelect) FAnchor.X = FColCount - 1;
  }
  // With 5 columns, 1 of them fixed, a move to (3, 2) gives current cell (1, 2) and anchor (4, 2),
  // so the selection covers the row.
  if (FOptions & goRowSelect) FCurrent.X = FFixedCols;
  ScrollIntoView(FCurrent);
  SelectionMoved(oldSelection);
  InvalidateCell(oldCurrent.X, oldCurrent.Y);
  InvalidateCell(FCurrent.X, FCurrent.Y);
}

bool TCustomGrid::SelectCell(int ACol, int ARow) {
  // Starts as true, so without a handler, or with one that leaves it alone, the move goes ahead.
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(this, ACol, ARow, canSelect);
  return canSelect;
}

TGridRect TCustomGrid::Selection() const {
  // Either corner may be the current cell: current (3, 4) with anchor (1, 2) gives 1, 2, 3, 4.
  return {std::min(FCurrent.X, FAnchor.X), std::min(FCurrent.Y, FAnchor.Y),
          std::max(FCurrent.X, FAnchor.X), std::max(FCurrent.Y, FAnchor.Y)};
}

void TCustomGrid::SetSelection(const TGridRect& Value) {
  if (Value.Left < 0 || Value.Top < 0 || Value.Right >= FColCount || Value.Bottom >= FRowCount)
    throw EInvalidGridOperation(IndexOutOfRange);
  if (!(FOptions & goAlwaysShowEditor)) HideEditor();
  const TGridRect old = Selection();
  FCurrent = {Value.Left, Value.Top};
  FAnchor = {Value.Right, Value.Bottom};
  if (FOptions & goRowSelect) {
    FCurrent.X = FFixedCols;
    FAnchor.X = FColCount - 1;
  }
  // Nothing scrolls here, so the new selection may lie outside the shown cells.
  SelectionMoved(old);
  UpdateEdit();
}

// The selection's far corner follows (a drag, a click with Shift) while the current
// cell stays; without range selection the current cell moves instead.
void TCustomGrid::MoveAnchor(const TGridCoord& Cell) {
  // The corner is dragged only with goRangeSelect on and goEditing off; with both on, the current
  // cell moves, just as without range selection.
  if ((FOptions & (goRangeSelect | goEditing)) != goRangeSelect) {
    MoveCurrent(Cell.X, Cell.Y, true);
    return;
  }
  const TGridRect old = Selection();
  // Cell must lie inside the grid: unlike MoveCurrent, this path stores it without a range check.
  FAnchor = Cell;
  if (FOptions & goRowSelect) FAnchor.X = FColCount - 1;
  // Follows the moving corner, so a drag may scroll the current cell out of view.
  ScrollIntoView(Cell);
  SelectionMoved(old);
}

void TCustomGrid::SelectionMoved(const TGridRect& OldSelection) {
  InvalidateBox(OldSelection);
  InvalidateBox(Selection());
}

// --- Moving columns and rows -------------------------------------------------------------

namespace {

// Where a position lands when the line at From moves to To.
void MoveAlong(int& Pos, int From, int To) {
  // For a move from 1 to 3, position 1 becomes 3, 2 becomes 1, 3 becomes 2, and 4 stays. For a
  // move from 3 to 1, 3 becomes 1, 1 becomes 2 and 2 becomes 3.
  if (Pos == From)
    Pos = To;
  else if (Pos > From && Pos <= To)
    --Pos;
  else if (Pos < From && Pos >= To)
    ++Pos;
}

void MoveSize(std::vector<int>& Sizes, int From, int To) {
  if (Sizes.empty()) return;
  const int size = Sizes[static_cast<std::size_t>(From)];
  Sizes.erase(Sizes.begin() + From);
  // To is the final index, so it needs no correction after the erase in either direction: moving 0
  // to 2 in 10, 20, 30, 40 gives 20, 30, 10, 40.
  Sizes.insert(Sizes.begin() + To, size);
}

}  // namespace

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex) {
  if (FromIndex < 0 || ToIndex < 0 || FromIndex >= FColCount || ToIndex >= FColCount)
    throw EInvalidGridOperation(IndexOutOfRange);
  if (FromIndex == ToIndex) return;
  MoveSize(FColWidths, FromIndex, ToIndex);
  MoveAlong(FCurrent.X, FromIndex, ToIndex);
  // With goRowSelect the anchor stands for the end of the row, not for a certain column, so it
  // stays last.
  if (!(FOptions & goRowSelect)) MoveAlong(FAnchor.X, FromIndex, ToIndex);
  // Called before the layout step, so that an override which moves the cells' contents is done
  // when the editor is loaded again.
  ColumnMoved(FromIndex, ToIndex);
  LayoutChanged();
  InvalidateEditor();
}

void TCustomGrid::MoveRow(int FromIndex, int ToIndex) {
  if (FromIndex < 0 || ToIndex < 0 || FromIndex >= FRowCount || ToIndex >= FRowCount)
    throw EInvalidGridOperation(IndexOutOfRange);
  if (FromIndex == ToIndex) return;
  MoveSize(FRowHeights, FromIndex, ToIndex);
  MoveAlong(FCurrent.Y, FromIndex, ToIndex);
  // No exception for goRowSelect here: the anchor's row is a real end of the selection in either
  // mode.
  MoveAlong(FAnchor.Y, FromIndex, ToIndex);
  RowMoved(FromIndex, ToIndex);
  LayoutChanged();
  InvalidateEditor();
}

void TCustomGrid::ColumnMoved(int FromIndex, int ToIndex) {
  if (OnColumnMoved) OnColumnMoved(this, FromIndex, ToIndex);
}

void TCustomGrid::RowMoved(int FromIndex, int ToIndex) {
  if (OnRowMoved) OnRowMoved(this, FromIndex, ToIndex);
}

// --- Focus --------------------------------------------------------------------------------

bool TCustomGrid::IsActiveControl() const {
  // If there is a parent form, its active control alone decides; the window focus counts only for
  // a grid without one.
  if (const TCustomForm* form = GetParentForm(this)) return form->ActiveControl() == this;
  return Focused() || (FInplaceEdit && FInplaceEdit->Focused());
}

void TCustomGrid::DoExit() {
  TCustomControl::DoExit();
  // Hiding also stores the editor's text, so leaving the grid keeps what was typed.
  if (!(FOptions & goAlwaysShowEditor)) HideEditor();
}
