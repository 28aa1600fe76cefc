// Grids for the tests: a grid on a form of its own that is shown and active, so that
// keys and clicks reach it the way they reach it for a user, and helpers that fill and
// read its cells.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "qt_app.h"
#include "forms.h"
#include "nimStringGrid1.h"

// Every cell's text names its place: "c,r".
inline AnsiString CellName(int Col, int Row) { return IntToStr(Col) + "," + IntToStr(Row); }

inline void FillNames(TStringGrid* Grid) {
  for (int r = 0; r < Grid->RowCount(); ++r)
    for (int c = 0; c < Grid->ColCount(); ++c) Grid->SetCells(c, r, CellName(c, r));
}

// The texts of a row over all columns, joined by "|".
inline AnsiString RowText(TStringGrid* Grid, int Row) {
  AnsiString s;
  for (int c = 0; c < Grid->ColCount(); ++c) s += (c ? "|" : "") + Grid->Cells(c, Row);
  return s;
}

inline AnsiString NamesOfRow(int Cols, int Row) {
  AnsiString s;
  for (int c = 0; c < Cols; ++c) s += (c ? "|" : "") + CellName(c, Row);
  return s;
}

// A grid of class G on a form of its own, gone with the fixture.
template <class G = TPowerStringGrid>
class GridForm {
 public:
  GridForm() {
    EnsureApplication();
    Form = NewForm<TForm>(nullptr);
    Form->SetClientSize(420, 320);
    Grid = new G(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(0, 0, 420, 320);
  }
  ~GridForm() { delete Form; }
  GridForm(const GridForm&) = delete;
  GridForm& operator=(const GridForm&) = delete;

  // Shows the form, waits until it is the active window and focuses the grid.
  bool ShowFocused() {
    Form->Show();
    Form->Widget()->activateWindow();
    if (!QTest::qWaitForWindowActive(Form->Widget())) return false;
    Grid->SetFocus();
    QApplication::processEvents();
    return Grid->Focused();
  }
  // A key press and release as the user gives it, to the focused widget.
  void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), K, M);
  }
  // The middle of a cell in the grid's client coordinates.
  QPoint CellPoint(int Col, int Row) const {
    const TRect r = Grid->CellRect(Col, Row);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }

  TForm* Form = nullptr;
  G* Grid = nullptr;
};
