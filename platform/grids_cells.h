// The cells of a string grid, kept apart from the control: a text and an object per
// column and row. A cell outside the grid's counts keeps what it held, so a grid that
// grows again shows it.
#pragma once

#include <vector>

#include "classes.h"

class TGridCells {
 public:
  // Empty and null for a cell never written.
  const AnsiString& Text(int Col, int Row) const;
  void SetText(int Col, int Row, const AnsiString& Value);
  TObject* Object(int Col, int Row) const;
  void SetObject(int Col, int Row, TObject* Value);

  // Writes Value in the first of the rows 0 .. Count - 1 whose text in Col is empty
  // and answers that row, or -1 when none is. Filling a column from the top row by row
  // costs no more than the rows filled.
  int AddToCol(int Col, int Count, const AnsiString& Value);

  // Empties the texts and objects of column Col in rows 0 .. Rows - 1 (of row Row in
  // columns 0 .. Cols - 1) in one pass.
  void ClearCol(int Col, int Rows);
  void ClearRow(int Row, int Cols);

  // The column (row) at From goes to To; those between move one place towards From.
  void MoveCol(int From, int To);
  void MoveRow(int From, int To);
  // As MoveRow, for the texts of the columns 0 .. Cols - 1 alone: objects and the
  // texts of the columns from Cols on stay where they are. Rows move as a whole, so
  // the cost is that of the rows between, whatever the number of columns.
  void MoveRowTexts(int From, int To, int Cols);

 private:
  struct TColumnCells {
    std::vector<AnsiString> Texts;   // by slot
    std::vector<TObject*> Objects;   // by row
    int FilledAbove = 0;  // every row above it holds a text
  };
  TColumnCells& Column(int Col);
  static void Store(TColumnCells& Column, int Slot, const AnsiString& Value);
  // Texts live in slots: a row's texts, in every column, are those of its slot, so
  // moving rows moves slot numbers only. Rows from FSlots.size() on are their own slot.
  int SlotOf(int Row) const {
    return Row < static_cast<int>(FSlots.size()) ? FSlots[static_cast<std::size_t>(Row)] : Row;
  }
  void RotateSlots(int From, int To);

  std::vector<TColumnCells> FCols;
  std::vector<int> FSlots;
};
