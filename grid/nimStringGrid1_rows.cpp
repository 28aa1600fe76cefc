// Row operations and the keys that set them off; Enter navigation of TPowerStringGrid.
// The operations move cell texts only, whole rows at a time, and leave the current
// cell where it is.
#include "nimStringGrid1.h"

namespace {

// Runs Write with the grid's repaint held back to its end: one repaint, and one load of
// an open editor whose cell was written, instead of one after each cell.
template <class F>
void WriteCells(TStringGrid* Grid, F Write) {
  TUpdateScope update(Grid->Cols(0));
  Write();
}

}  // namespace

void TDataGrid1::AppendRow() {
  if (BeforeInsert) BeforeInsert(this);
  SetRowCount(RowCount() + 1);
  const int last = RowCount() - 1;
  InvalidateRow(last);
  // Announced to OnSelectCell only; its answer does not matter.
  SelectCell(Col(), last);
}

// A row outside 0 .. RowCount is left alone: nothing outside the grid is touched.
void TDataGrid1::InsertRow(int ARow) {
  if (ARow < 0 || ARow > RowCount()) return;
  if (BeforeInsert) BeforeInsert(this);
  SetRowCount(RowCount() + 1);
  const int cols = ColCount();
  // The rows from ARow on move down one as whole rows; the one that comes round to
  // ARow (the new last row's) is emptied.
  WriteCells(this, [&] {
    MoveRowTexts(RowCount() - 1, ARow);
    for (int c = 0; c < cols; ++c) SetCells(c, ARow, AnsiString());
  });
}

// A row outside the grid is left alone.
void TDataGrid1::DeleteRow(int ARow) {
  if (ARow < 0 || ARow >= RowCount()) return;
  if (BeforeDelete) BeforeDelete(this);
  const int cols = ColCount();
  const bool atMinimum =
      RowCount() <= FixedRows() + 1 || (FRowCountMin != 0 && RowCount() <= FRowCountMin);
  if (atMinimum) {
    WriteCells(this, [&] {
      for (int c = FixedCols(); c < cols; ++c) SetCells(c, ARow, AnsiString());
    });
  } else {
    const int last = RowCount() - 1;
    // The rows below ARow move up one as whole rows; ARow's comes round to the last
    // row, which is emptied before it goes.
    WriteCells(this, [&] {
      MoveRowTexts(ARow, last);
      for (int c = 0; c < cols; ++c) SetCells(c, last, AnsiString());
    });
    SetRowCount(last);
  }
  InvalidateEditor();
}

bool IsRowOperationKey(const TDataGrid1* Grid, Word Key, TShiftState Shift) {
  const bool lastRow = Grid->Row() == Grid->RowCount() - 1;
  switch (Key) {
    case VK_TAB:
      return !(Shift & ssShift) && lastRow && Grid->Col() == Grid->ColCount() - 1 &&
             Grid->HasOption(dgoAppendRow);
    case VK_DOWN:
      return lastRow && Grid->HasOption(dgoAppendRow);
    case VK_INSERT:
      return (Shift & ssCtrl) && Grid->HasOption(dgoInsertRow);
    case VK_DELETE:
      return (Shift & ssCtrl) && Grid->HasOption(dgoDeleteRow);
    default:
      return false;
  }
}

// The row operation comes before the form's OnKeyDown, which the string grid fires.
void TDataGrid1::KeyDown(Word& Key, TShiftState Shift) {
  if (IsRowOperationKey(this, Key, Shift)) {
    switch (Key) {
      case VK_TAB:
      case VK_DOWN: AppendRow(); break;
      case VK_INSERT: InsertRow(Row()); break;
      case VK_DELETE: DeleteRow(Row()); break;
    }
  }
  TStringGrid::KeyDown(Key, Shift);
}

// From a column between 1 and the last but one to the right; from the last column to
// column 1 of the next row. Column 0, the last cell, and a grid of one column (which
// has no column 1) stay.
void TPowerStringGrid::KeyDown(Word& Key, TShiftState Shift) {
  if (Key == VK_RETURN) {
    const int last = ColCount() - 1;
    if (Col() >= 1 && Col() <= last - 1) {
      SetCol(Col() + 1);
    } else if (Col() == last && last >= 1 && Row() != RowCount() - 1) {
      SetCol(1);
      SetRow(Row() + 1);
    }
  }
  TDataGrid1::KeyDown(Key, Shift);
}
