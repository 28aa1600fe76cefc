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

  // The first of the rows 0 .. Count - 1 whose text in Col is empty, or -1. Filling a
  // column from the top row by row costs no more than the rows filled.
  int FirstEmptyRow(int Col, int Count);

  // The column (row) at From goes to To; those between move one place towards From.
  void MoveCol(int From, int To);
  void MoveRow(int From, int To);

 private:
  struct TColumnCells {
    std::vector<AnsiString> Texts;
    std::vector<TObject*> Objects;
    int FilledAbove = 0;  // every row above it holds a text
  };
  TColumnCells& Column(int Col);

  std::vector<TColumnCells> FCols;
};
