// Row keys and Enter navigation, pressed on a focused grid the way a user presses them.
#include "grid_fixture.h"

namespace {

constexpr TDataGridOptions kAppend = 1u << dgoAppendRow;
constexpr TDataGridOptions kInsert = 1u << dgoInsertRow;
constexpr TDataGridOptions kDelete = 1u << dgoDeleteRow;

// A focused grid of 3 columns and 4 rows, one fixed of each, cells named by place.
class KeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid = F.Grid;
    Grid->SetColCount(3);
    Grid->SetRowCount(4);
    Grid->SetOptions(Grid->Options() | goTabs);
    FillNames(Grid);
    if (!F.ShowFocused()) GTEST_SKIP() << "the window system gave the form no focus";
  }
  void Start(int Col, int Row) {
    FillNames(Grid);
    Grid->SetCol(Col);
    Grid->SetRow(Row);
  }
  GridForm<> F;
  TPowerStringGrid* Grid = nullptr;
};

TEST_F(KeysTest, RowKeysActWhereTheOptionsAllow) {
  enum Effect { None, Appended, Inserted, Deleted };
  struct Case {
    const char* What;
    TDataGridOptions Options;
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    int Col, Row;
    Effect Expected;
  } cases[] = {
      {"Tab in the last cell", kAppend, Qt::Key_Tab, Qt::NoModifier, 2, 3, Appended},
      {"Shift+Tab in the last cell", kAppend, Qt::Key_Backtab, Qt::ShiftModifier, 2, 3, None},
      {"Tab in the last row, not the last column", kAppend, Qt::Key_Tab, Qt::NoModifier, 1, 3,
       None},
      {"Down in the last row", kAppend, Qt::Key_Down, Qt::NoModifier, 1, 3, Appended},
      {"Ctrl+Down in the last row", kAppend, Qt::Key_Down, Qt::ControlModifier, 2, 3, Appended},
      {"Shift+Down in the last row", kAppend, Qt::Key_Down, Qt::ShiftModifier, 1, 3, Appended},
      {"Down in another row", kAppend, Qt::Key_Down, Qt::NoModifier, 1, 2, None},
      {"Tab without the option", kInsert | kDelete, Qt::Key_Tab, Qt::NoModifier, 2, 3, None},
      {"Down without the option", kInsert | kDelete, Qt::Key_Down, Qt::NoModifier, 1, 3, None},
      {"Insert without Ctrl", kInsert, Qt::Key_Insert, Qt::NoModifier, 1, 2, None},
      {"Ctrl+Shift+Insert", kInsert, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier, 1,
       2, Inserted},
      {"Ctrl+Insert without the option", kAppend | kDelete, Qt::Key_Insert, Qt::ControlModifier,
       1, 2, None},
      {"Delete without Ctrl", kDelete, Qt::Key_Delete, Qt::NoModifier, 1, 2, None},
      {"Ctrl+Delete", kDelete, Qt::Key_Delete, Qt::ControlModifier, 1, 2, Deleted},
      {"Ctrl+Delete without the option", kAppend | kInsert, Qt::Key_Delete, Qt::ControlModifier,
       1, 2, None},
  };
  for (const Case& c : cases) {
    Grid->SetRowCount(4);
    Start(c.Col, c.Row);
    Grid->SetDataGridOptions(c.Options);
    F.Key(c.Key, c.Mods);
    switch (c.Expected) {
      case None:
        EXPECT_EQ(Grid->RowCount(), 4) << c.What;
        EXPECT_EQ(RowText(Grid, 2), NamesOfRow(3, 2)) << c.What;
        break;
      case Appended:
        EXPECT_EQ(Grid->RowCount(), 5) << c.What;
        break;
      case Inserted:
        EXPECT_EQ(Grid->RowCount(), 5) << c.What;
        EXPECT_EQ(RowText(Grid, 2), "||") << c.What;
        EXPECT_EQ(RowText(Grid, 3), NamesOfRow(3, 2)) << c.What;
        EXPECT_EQ(Grid->Row(), 2) << c.What;
        break;
      case Deleted:
        EXPECT_EQ(Grid->RowCount(), 3) << c.What;
        EXPECT_EQ(RowText(Grid, 2), NamesOfRow(3, 3)) << c.What;
        break;
    }
  }
}

TEST_F(KeysTest, AfterTabTheNewRowIsCurrentAtTheFirstFreeColumn) {
  Grid->SetDataGridOptions(kAppend);
  Start(2, 3);
  F.Key(Qt::Key_Tab);
  EXPECT_EQ(Grid->RowCount(), 5);
  EXPECT_EQ(Grid->Col(), 1);
  EXPECT_EQ(Grid->Row(), 4);
}

TEST(RowKeyTest, CtrlAndAltDoNotMatterForTab) {
  EnsureApplication();
  TPowerStringGrid grid(nullptr);
  grid.SetDataGridOptions(kAppend);
  grid.SetCol(4);
  grid.SetRow(4);
  EXPECT_TRUE(IsRowOperationKey(&grid, VK_TAB, ssCtrl | ssAlt));
  EXPECT_FALSE(IsRowOperationKey(&grid, VK_TAB, ssShift | ssCtrl));
  EXPECT_FALSE(IsRowOperationKey(&grid, VK_RETURN, 0));
  EXPECT_TRUE(IsRowOperationKey(&grid, VK_DOWN, ssAlt));
}

// The form's handler sees the grid after the row operation and before the move.
TEST_F(KeysTest, OneKeyPressRunsTheRowOperationThenTheFormsHandlerThenTheMove) {
  Grid->SetDataGridOptions(kAppend);
  Start(1, 3);
  int rowsSeen = 0, rowSeen = 0;
  Grid->OnKeyDown = [&](TObject*, Word& Key, TShiftState) {
    if (Key != VK_DOWN) return;
    rowsSeen = Grid->RowCount();
    rowSeen = Grid->Row();
  };
  F.Key(Qt::Key_Down);
  EXPECT_EQ(rowsSeen, 5);
  EXPECT_EQ(rowSeen, 3);
  EXPECT_EQ(Grid->Row(), 4);
}

// Enter moves the current cell before the row keys and the form's handler run.
TEST_F(KeysTest, EnterMovesRightAndWrapsToColumnOneOfTheNextRow) {
  Grid->SetOptions(Grid->Options() & ~goEditing);
  Grid->SetRowCount(5);
  struct Case {
    int Col, Row, ToCol, ToRow;
  } cases[] = {{1, 2, 2, 2}, {2, 3, 1, 4}, {2, 4, 2, 4}, {0, 2, 0, 2}};
  // Column 0 is fixed here; take it away so that the current cell can stand there.
  for (const Case& c : cases) {
    Grid->SetFixedCols(c.Col == 0 ? 0 : 1);
    Start(c.Col, c.Row);
    int seenCol = -1;
    Grid->OnKeyDown = [&](TObject*, Word&, TShiftState) { seenCol = Grid->Col(); };
    F.Key(Qt::Key_Return);
    EXPECT_EQ(Grid->Col(), c.ToCol) << c.Col << "," << c.Row;
    EXPECT_EQ(Grid->Row(), c.ToRow) << c.Col << "," << c.Row;
    EXPECT_EQ(seenCol, c.ToCol) << c.Col << "," << c.Row;
  }
}

// The friend dialog's layout: two columns, none fixed, cells edited in place.
TEST_F(KeysTest, EnterInTheDialogsGrid) {
  Grid->SetColCount(2);
  Grid->SetFixedCols(0);
  struct Case {
    int Col, Row, ToCol, ToRow;
  } cases[] = {{0, 2, 0, 2}, {1, 1, 1, 2}, {1, 3, 1, 3}};
  for (const Case& c : cases) {
    Start(c.Col, c.Row);
    F.Key(Qt::Key_Return);
    EXPECT_EQ(Grid->Col(), c.ToCol) << c.Col << "," << c.Row;
    EXPECT_EQ(Grid->Row(), c.ToRow) << c.Col << "," << c.Row;
    // Enter also opened the editor; Esc closes it for the next case.
    F.Key(Qt::Key_Escape);
  }
  // While the editor is open Enter closes it and the current cell stays.
  Start(1, 1);
  F.Key(Qt::Key_Return);
  ASSERT_TRUE(Grid->EditorMode());
  F.Key(Qt::Key_Return);
  EXPECT_FALSE(Grid->EditorMode());
  EXPECT_EQ(Grid->Row(), 2);
  EXPECT_EQ(Grid->Col(), 1);
}

// The main window's layout: whole rows selected, so the column stays at 1, the row
// stays, and each Enter acts as one click on the current row.
TEST_F(KeysTest, EnterInTheMainWindowsGridClicksOnce) {
  Grid->SetOptions(Grid->Options() | goRowSelect);
  Grid->SetDataGridOptions(kInsert | kDelete);
  Start(1, 2);
  int clicks = 0;
  Grid->OnClick = [&](TObject*) { ++clicks; };
  F.Key(Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Grid->Col(), 1);
  EXPECT_EQ(Grid->Row(), 2);
  F.Key(Qt::Key_Return);
  EXPECT_EQ(clicks, 2);
  // Ctrl+Insert there leaves the new row empty in the mark column too.
  F.Key(Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(RowText(Grid, 2), "||");
}

TEST_F(KeysTest, EnterInAGridOfOneColumnStaysInTheGrid) {
  Grid->SetColCount(1);
  Start(0, 1);
  F.Key(Qt::Key_Return);
  EXPECT_EQ(Grid->Col(), 0);
  EXPECT_EQ(Grid->Row(), 1);
}

}  // namespace
