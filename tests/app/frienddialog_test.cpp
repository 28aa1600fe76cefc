// The friend dialog as its form resource makes it, Enter in its grid, and its buttons,
// their keys and its popup menu, on the real dialog with real input.
#include <gtest/gtest.h>

#include "frienddialog_fixture.h"

namespace {

using Cells = std::vector<AnsiString>;

class DialogTest : public FriendDialogTest {
 protected:
  // Three friends below the title row: rows 1 to 3, the last row L = 3.
  void OpenWithThree() {
    WriteFriends({{"a", "u1"}, {"b", "u2"}, {"c", "u3"}});
    OpenDialog();
  }
  // Opens the grid's popup menu with a right click on a cell, then chooses an item.
  std::vector<AnsiString> Popup(int Col, int Row, int Choose) {
    return PopupAt(Grid(), CellPoint(Grid(), Col, Row), Choose);
  }
};

TEST_F(DialogTest, TheResourceGivesEveryControlItsPlaceCaptionAndOrder) {
  OpenDialog();
  EXPECT_EQ(D->Caption(), A("维护常联系朋友"));
  EXPECT_EQ(D->Position(), poScreenCenter);
  EXPECT_TRUE(D->AutoSize());
  EXPECT_FALSE(D->OldCreateOrder());
  EXPECT_EQ(D->Color(), clBtnFace);
  EXPECT_EQ(D->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(D->Font()->Height(), -11);
  EXPECT_EQ(D->Font()->Color(), clWindowText);
  EXPECT_EQ(D->ClientWidth(), 305);
  EXPECT_EQ(D->ClientHeight(), 387);
  struct Case {
    TControl* control;
    TWinControl* parent;
    TRect bounds;
    const char* caption;
    int tabOrder;
  } cases[] = {
      {D->GrdComputerList, D, Bounds(16, 41, 273, 296), "", 0},
      {D->Panel1, D, Bounds(0, 0, 305, 41), "", 1},
      {D->Panel2, D, Bounds(0, 346, 305, 41), "", 2},
      {D->BtnAdd, D->Panel1, Bounds(24, 8, 73, 25), "添加(&A)", 0},
      {D->BtnDel, D->Panel1, Bounds(112, 8, 73, 25), "删除(&D)", 1},
      {D->BtnFrech, D->Panel1, Bounds(208, 8, 73, 25), "刷新(&N)", 2},
      {D->FlatButton1, D->Panel2, Bounds(40, 8, 73, 25), "保存(&S)", 0},
      {D->FlatButton2, D->Panel2, Bounds(192, 8, 73, 25), "取消(&X)", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.control->Parent(), c.parent) << c.control->Name();
    EXPECT_EQ(c.control->BoundsRect(), c.bounds) << c.control->Name();
    if (*c.caption) {
      EXPECT_EQ(c.control->Caption(), A(c.caption)) << c.control->Name();
    }
    auto* win = dynamic_cast<TWinControl*>(c.control);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->TabOrder(), c.tabOrder) << c.control->Name();
  }
  EXPECT_EQ(D->Panel1->Align(), alTop);
  EXPECT_EQ(D->Panel2->Align(), alBottom);
  EXPECT_EQ(D->Panel1->BevelOuter(), bvNone);
  EXPECT_EQ(D->Panel2->BevelOuter(), bvNone);
  EXPECT_EQ(D->GrdComputerList->PopupMenu(), D->PopupMenu1);
  ASSERT_EQ(D->PopupMenu1->Items()->Count(), 3);
  const TMenuItem* items[] = {D->popBtn1, D->D1, D->N1};
  const char* captions[] = {"添加(&A)", "删除(&D)", "刷新(&N)"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(D->PopupMenu1->Items()->Items(i), items[i]);
    EXPECT_EQ(items[i]->Caption(), A(captions[i]));
  }
}

TEST_F(DialogTest, TheGridTakesItsStoredSettingsAndTheFileIntoItsRows) {
  WriteFriends({{"alpha", "tom"}, {"beta", "Ann Lee"}});
  OpenDialog();
  TPowerStringGrid* g = Grid();
  EXPECT_EQ(g->ColCount(), 2);
  EXPECT_EQ(g->FixedCols(), 0);
  EXPECT_EQ(g->FixedRows(), 1);
  EXPECT_EQ(g->DefaultRowHeight(), 20);
  EXPECT_EQ(g->Options(), goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine |
                              goColSizing | goEditing);
  EXPECT_EQ(g->ScrollBars(), ssVertical);
  EXPECT_EQ(g->ImeName(), A("中文 (简体) - 智能 ABC"));
  EXPECT_EQ(g->DataGridOptions(), 0);
  EXPECT_EQ(g->RowCountMin(), 0);
  EXPECT_EQ(g->Version(), "2.0");
  EXPECT_EQ(g->ColWidths(0), 124);
  EXPECT_EQ(g->ColWidths(1), 134);
  ASSERT_EQ(g->Columns()->Count(), 2);
  EXPECT_EQ(g->Columns()->Items(0)->Title()->Caption(), A("计算机名"));
  EXPECT_EQ(g->Columns()->Items(1)->Title()->Caption(), A("用户名"));
  EXPECT_EQ(g->Col(), 0);
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->RowCount(), 3);
  EXPECT_EQ(DialogColumn(0), (Cells{" ", "alpha", "beta"}));
  EXPECT_EQ(DialogColumn(1), (Cells{" ", "tom", "Ann Lee"}));
}

TEST_F(DialogTest, WithoutAFriendFileTheGridHasOneEmptyRow) {
  OpenDialog();
  EXPECT_EQ(Grid()->RowCount(), 2);
  EXPECT_EQ(DialogColumn(0), (Cells{"", ""}));
  EXPECT_EQ(DialogColumn(1), (Cells{"", ""}));
}

TEST_F(DialogTest, EnterInsertsARowAndOpensOrClosesTheEditor) {
  // Rows 1 to 3 hold a/u1, b/u2, c/u3; L = 3. "x" is typed into an open editor.
  struct Case {
    const char* what;
    bool editing;
    int col, row;
    Qt::KeyboardModifiers mods;
    Cells computers, users;
    int endCol, endRow;
    bool editorOpen;
    const char* editorText;
  } cases[] = {
      {"column 0, r < L", false, 0, 1, {},
       {" ", "", "a", "b", "c"}, {" ", "", "u1", "u2", "u3"}, 0, 1, true, ""},
      {"column 0, r = L", false, 0, 3, {},
       {" ", "a", "b", "c", ""}, {" ", "u1", "u2", "u3", ""}, 0, 3, true, "c"},
      {"column 1, r < L - 1", false, 1, 1, {},
       {" ", "a", "", "b", "c"}, {" ", "u1", "", "u2", "u3"}, 1, 2, true, ""},
      {"column 1, r = L - 1", false, 1, 2, {},
       {" ", "a", "b", "c", ""}, {" ", "u1", "u2", "u3", ""}, 1, 3, true, "u3"},
      {"column 1, r = L, Shift held", false, 1, 3, Qt::ShiftModifier,
       {" ", "a", "b", "c", ""}, {" ", "u1", "u2", "u3", ""}, 1, 3, true, "u3"},
      {"editing column 0, r < L", true, 0, 1, {},
       {" ", "", "x", "b", "c"}, {" ", "", "u1", "u2", "u3"}, 0, 1, false, nullptr},
      {"editing column 1, r < L", true, 1, 2, {},
       {" ", "a", "", "b", "c"}, {" ", "u1", "", "x", "u3"}, 1, 2, false, nullptr},
      {"editing column 0, r = L", true, 0, 3, {},
       {" ", "a", "b", "x", ""}, {" ", "u1", "u2", "u3", ""}, 0, 3, false, nullptr},
      {"editing column 1, r = L", true, 1, 3, {},
       {" ", "a", "b", "c", ""}, {" ", "u1", "u2", "x", ""}, 1, 3, false, nullptr},
  };
  for (const Case& c : cases) {
    OpenWithThree();
    Start(c.col, c.row);
    if (!Grid()->Focused()) GTEST_SKIP() << "the window system gave the dialog no focus";
    if (c.editing) {
      Type("x");
      ASSERT_TRUE(EditorOpen()) << c.what;
      ASSERT_EQ(Grid()->Cells(c.col, c.row), "x") << c.what;  // typed text stands in the cell
    }
    PressKey(Qt::Key_Return, c.mods);
    EXPECT_EQ(DialogColumn(0), c.computers) << c.what;
    EXPECT_EQ(DialogColumn(1), c.users) << c.what;
    EXPECT_EQ(Grid()->Col(), c.endCol) << c.what;
    EXPECT_EQ(Grid()->Row(), c.endRow) << c.what;
    EXPECT_EQ(EditorOpen(), c.editorOpen) << c.what;
    if (c.editorOpen) {
      EXPECT_EQ(EditorText(), c.editorText) << c.what;
      EXPECT_TRUE(EditorTextSelected()) << c.what;
    }
    CloseDialog();
  }
}

TEST_F(DialogTest, ASecondEnterOnTheLastRowInsertsAboveTheLastFriend) {
  OpenWithThree();
  Start(0, 3);
  if (!Grid()->Focused()) GTEST_SKIP() << "the window system gave the dialog no focus";
  PressKey(Qt::Key_Return);
  EXPECT_EQ(Grid()->RowCount(), 5);
  EXPECT_TRUE(EditorOpen());
  PressKey(Qt::Key_Return);
  EXPECT_EQ(DialogColumn(0), (Cells{" ", "a", "b", "", "c", ""}));
  EXPECT_EQ(Grid()->Row(), 3);
  EXPECT_FALSE(EditorOpen());
  // Other keys insert nothing.
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(Grid()->RowCount(), 6);
}

TEST_F(DialogTest, TheButtonsTheirKeysAndThePopupItemsActOnTheCurrentRow) {
  enum Way { Button, Accelerator, PopupItem };
  enum Action { Add, Del, Refresh };
  struct Case {
    Action action;
    std::vector<std::pair<std::string, std::string>> friends;
    int row;
    Cells computers, users;
    int endRow;
  } cases[] = {
      // Add on row 1: every friend moves down, the title row's cells stay.
      {Add, {{"a", "u1"}, {"b", "u2"}}, 1, {" ", "", "a", "b"}, {" ", "", "u1", "u2"}, 1},
      {Add, {{"a", "u1"}, {"b", "u2"}}, 2, {" ", "a", "", "b"}, {" ", "u1", "", "u2"}, 2},
      // Delete on the last row: the current cell moves to the new last row.
      {Del, {{"a", "u1"}, {"b", "u2"}, {"c", "u3"}}, 3, {" ", "a", "b"}, {" ", "u1", "u2"}, 2},
      {Del, {{"a", "u1"}, {"b", "u2"}, {"c", "u3"}}, 1, {" ", "b", "c"}, {" ", "u2", "u3"}, 1},
      // Only one row below the title: it stays, emptied.
      {Del, {{"a", "u1"}}, 1, {" ", ""}, {" ", ""}, 1},
      // Rows without a computer name go, user name or not; blanks count as nothing.
      {Refresh, {{"", "u1"}, {"  ", ""}, {"c", "u3"}}, 2, {" ", "c"}, {" ", "u3"}, 1},
      {Refresh, {{"a", "u1"}, {"", "u2"}, {"c", ""}, {"", ""}}, 1, {" ", "a", "c"},
       {" ", "u1", " "}, 1},
  };
  const Qt::Key keys[] = {Qt::Key_A, Qt::Key_D, Qt::Key_N};
  for (Way way : {Button, Accelerator, PopupItem}) {
    for (const Case& c : cases) {
      WriteFriends(c.friends);
      OpenDialog();
      Start(0, c.row);
      TFlatButton* buttons[] = {D->BtnAdd, D->BtnDel, D->BtnFrech};
      switch (way) {
        case Button: Click(buttons[c.action], {10, 10}); break;
        case Accelerator: PressKey(keys[c.action], Qt::AltModifier); break;
        case PopupItem: {
          // A right click on another row does not move the current cell.
          const int other = c.row == 1 ? 2 : 1;
          EXPECT_EQ(Popup(1, other, c.action).size(), 3u);
          break;
        }
      }
      const std::string what = "way " + std::to_string(way) + ", action " +
                               std::to_string(c.action) + ", row " + std::to_string(c.row);
      EXPECT_EQ(DialogColumn(0), c.computers) << what;
      EXPECT_EQ(DialogColumn(1), c.users) << what;
      EXPECT_EQ(Grid()->Row(), c.endRow) << what;
      CloseDialog();
    }
  }
}

TEST_F(DialogTest, AButtonClickedWhileEditingFindsTheTypedTextInTheCell) {
  OpenWithThree();
  Start(0, 2);
  if (!Grid()->Focused()) GTEST_SKIP() << "the window system gave the dialog no focus";
  Type("zed");
  ASSERT_TRUE(EditorOpen());
  Click(D->BtnAdd, {10, 10});
  EXPECT_FALSE(EditorOpen());
  EXPECT_EQ(DialogColumn(0), (Cells{" ", "a", "", "zed", "c"}));
  EXPECT_EQ(Grid()->Row(), 2);
}

}  // namespace
