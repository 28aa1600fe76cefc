// A string grid on a form shown and active on the window system, for the tests of its
// keys, mouse and editor; keys go to whichever widget has the focus, as a user's do.
#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>

#include "control_probe.h"
#include "grids.h"

class GridFixture {
 public:
  explicit GridFixture(TStringGrid* G = nullptr) {
    Grid = G ? G : new TStringGrid(F.Form);
    Grid->SetParent(F.Form);
    Grid->SetBounds(10, 10, 400, 300);
    Current = this;
  }
  ~GridFixture() { Current = nullptr; }
  GridFixture(const GridFixture&) = delete;
  GridFixture& operator=(const GridFixture&) = delete;
  // Shows the form, focuses the grid; false when the window system did not activate it.
  bool Show() {
    if (!F.ShowActive()) return false;
    Grid->SetFocus();
    return Grid->Focused();
  }

  // Where keys go: the focused widget (the grid's own while the window lost the focus,
  // where the test then fails instead of crashing).
  static QWidget* Focus() {
    QWidget* w = QApplication::focusWidget();
    return w ? w : Current->Grid->Widget();
  }
  static void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
    QTest::keyClick(Focus(), K, M);
  }
  static void Type(const char* Text) { QTest::keyClicks(Focus(), Text); }

  // The grid's client area (the viewport of its scroll area), where the mouse acts.
  QWidget* Client() const { return static_cast<QAbstractScrollArea*>(Grid->Widget())->viewport(); }
  QPoint CellCenter(int ACol, int ARow) const {
    const TRect r = Grid->CellRect(ACol, ARow);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  bool EditorShown() const {
    return Grid->InplaceEditor() && Grid->InplaceEditor()->Visible() && Grid->EditorMode();
  }

  FormFixture F;
  TStringGrid* Grid;
  static inline GridFixture* Current = nullptr;
};
