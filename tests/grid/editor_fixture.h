// A focused data grid whose editor is open on cell (1, 1), for the tests of the cell
// editor, its button and its pick list: input goes through the real window system.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "grid_fixture.h"
#include "qtbridge.h"
#include "sysutils.h"

// A full stop before the decimals, and day.month.year dates.
class FormatRules {
 public:
  FormatRules() {
    TFormatSettings s;
    s.DecimalSeparator = ".";
    s.DateSeparator = ".";
    s.ShortDateFormat = "dd.mm.yyyy";
    SetFormatSettings(s);
  }
  ~FormatRules() { ResetFormatSettings(); }
  FormatRules(const FormatRules&) = delete;
  FormatRules& operator=(const FormatRules&) = delete;
};

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid = F.Grid;
    Grid->SetColCount(4);
    Grid->SetRowCount(5);
    Grid->SetOptions(Grid->Options() | goTabs);
    if (!F.ShowFocused()) GTEST_SKIP() << "the window system gave the form no focus";
  }
  TColumn* Column(int Index = 1) { return Grid->Columns()->Items(Index); }
  // Opens the editor on (Col, Row) and waits until it has the focus.
  TDataGridInplaceEdit* Open(int Col = 1, int Row = 1) {
    Grid->SetCol(Col);
    Grid->SetRow(Row);
    Grid->ShowEditor();
    QApplication::processEvents();
    auto* e = dynamic_cast<TDataGridInplaceEdit*>(Grid->InplaceEditor());
    if (e && !e->Focused()) e->SetFocus();
    QApplication::processEvents();
    return e;
  }
  TDataGridInplaceEdit* Editor() const {
    return dynamic_cast<TDataGridInplaceEdit*>(Grid->InplaceEditor());
  }
  // A key press and release to the widget with the focus.
  void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) { F.Key(K, M); }
  void Type(const char* Text) { QTest::keyClicks(QApplication::focusWidget(), Text); }
  QWidget* EditorWidget() const { return ClientWidgetOf(Editor()); }
  QWidget* ListWidget() const { return ClientWidgetOf(Editor()->PickListBox()); }
  // The middle of the editor's button, in the editor's client coordinates.
  QPoint ButtonPoint() const {
    const TRect r = Editor()->ButtonRect();
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  bool ListVisible() const {
    return Editor()->PickListBox() && Editor()->PickListBox()->Widget()->isVisible();
  }

  GridForm<TDataGrid1> F;
  TDataGrid1* Grid = nullptr;
};
