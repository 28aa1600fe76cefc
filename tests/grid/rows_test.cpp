// Row operations called directly: inserting, deleting with the minimum rules, appending,
// and their events.
#include <memory>
#include <stdexcept>

#include "grid_fixture.h"

namespace {

// A grid of 3 columns and 5 rows, one fixed of each, every cell named by its place.
class RowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Inserts = Deletes = 0;
    Grid = std::make_unique<TPowerStringGrid>(nullptr);
    Grid->SetColCount(3);
    FillNames(Grid.get());
    Grid->SetCol(2);
    Grid->SetRow(3);
    Grid->BeforeInsert = [this](TObject* S) { EXPECT_EQ(S, Grid.get()); ++Inserts; };
    Grid->BeforeDelete = [this](TObject* S) { EXPECT_EQ(S, Grid.get()); ++Deletes; };
  }
  std::vector<AnsiString> Rows() const {
    std::vector<AnsiString> v;
    for (int r = 0; r < Grid->RowCount(); ++r) v.push_back(RowText(Grid.get(), r));
    return v;
  }
  static std::vector<AnsiString> Names(std::initializer_list<int> RowsInOrder) {
    std::vector<AnsiString> v;
    for (int r : RowsInOrder) v.push_back(r < 0 ? AnsiString("||") : NamesOfRow(3, r));
    return v;
  }
  std::unique_ptr<TPowerStringGrid> Grid;
  int Inserts = 0, Deletes = 0;
};

TEST_F(RowsTest, InsertRowMovesTheRowsBelowDown) {
  struct Case {
    int Row;
    std::vector<AnsiString> Expected;  // -1: an empty row
  } cases[] = {
      {2, Names({0, 1, -1, 2, 3, 4})},
      {5, Names({0, 1, 2, 3, 4, -1})},
      {0, Names({-1, 0, 1, 2, 3, 4})},
  };
  for (const Case& c : cases) {
    SetUp();
    Grid->InsertRow(c.Row);
    EXPECT_EQ(Rows(), c.Expected) << c.Row;
    EXPECT_EQ(Inserts, 1) << c.Row;
    EXPECT_EQ(Grid->Col(), 2) << c.Row;
    EXPECT_EQ(Grid->Row(), 3) << c.Row;
  }
}

TEST_F(RowsTest, DeleteRowTakesTheRowAwayWithItsFixedCell) {
  Grid->DeleteRow(2);
  EXPECT_EQ(Rows(), Names({0, 1, 3, 4}));
  EXPECT_EQ(Deletes, 1);
  // The texts of the row that went are not left behind it.
  Grid->SetRowCount(5);
  EXPECT_EQ(RowText(Grid.get(), 4), "||");
}

TEST_F(RowsTest, DeletingTheLastAndCurrentRowMovesTheCurrentRowUp) {
  Grid->SetRow(4);
  Grid->DeleteRow(4);
  EXPECT_EQ(Grid->RowCount(), 4);
  EXPECT_EQ(Grid->Row(), 3);
}

TEST_F(RowsTest, AtTheMinimumDeleteRowOnlyBlanksTheRow) {
  struct Case {
    int Rows, Min, Delete, RowsAfter;
    bool Blanked;
  } cases[] = {
      {2, 0, 1, 2, true},   // one row besides the fixed one
      {5, 5, 2, 5, true},   // at RowCountMin
      {6, 5, 2, 5, false},  // above it
      {5, 4, 2, 4, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Grid->SetRowCount(c.Rows);
    FillNames(Grid.get());
    Grid->SetRowCountMin(c.Min);
    Grid->DeleteRow(c.Delete);
    EXPECT_EQ(Grid->RowCount(), c.RowsAfter) << c.Rows << " " << c.Min;
    EXPECT_EQ(Deletes, 1);
    if (c.Blanked) {
      EXPECT_EQ(RowText(Grid.get(), c.Delete), CellName(0, c.Delete) + "||") << c.Rows;
    } else {
      EXPECT_EQ(RowText(Grid.get(), c.Delete), NamesOfRow(3, c.Delete + 1)) << c.Rows;
    }
  }
}

TEST_F(RowsTest, DeletingRowOneAgainAndAgainStopsAtTwoRows) {
  for (int i = 0; i < 6; ++i) Grid->DeleteRow(1);
  EXPECT_EQ(Grid->RowCount(), 2);
  EXPECT_EQ(Deletes, 6);
  EXPECT_EQ(RowText(Grid.get(), 0), NamesOfRow(3, 0));
  // The fixed cell of the last row standing kept its text; the rest is empty.
  EXPECT_EQ(RowText(Grid.get(), 1), "0,4||");
}

TEST_F(RowsTest, RowsOutsideTheGridAreLeftAlone) {
  const std::vector<AnsiString> before = Rows();
  Grid->InsertRow(-1);
  Grid->InsertRow(6);
  Grid->DeleteRow(-1);
  Grid->DeleteRow(5);
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(Inserts + Deletes, 0);
}

TEST_F(RowsTest, AnErrorInTheEventComesBeforeAnyChange) {
  Grid->BeforeInsert = [](TObject*) { throw std::runtime_error("no"); };
  Grid->BeforeDelete = Grid->BeforeInsert;
  const std::vector<AnsiString> before = Rows();
  EXPECT_THROW(Grid->InsertRow(1), std::runtime_error);
  EXPECT_THROW(Grid->DeleteRow(1), std::runtime_error);
  EXPECT_THROW(Grid->AppendRow(), std::runtime_error);
  EXPECT_EQ(Rows(), before);
}

TEST_F(RowsTest, AppendRowAsksOnSelectCellButDoesNotMove) {
  for (bool answer : {true, false}) {
    SetUp();
    std::vector<std::pair<int, int>> asked;
    Grid->OnSelectCell = [&](TObject*, int C, int R, bool& Can) {
      asked.emplace_back(C, R);
      Can = answer;
    };
    Grid->AppendRow();
    EXPECT_EQ(Grid->RowCount(), 6);
    EXPECT_EQ(Inserts, 1);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 5}})) << answer;
    EXPECT_EQ(Grid->Col(), 2);
    EXPECT_EQ(Grid->Row(), 3);
  }
}

// Rows move as a whole, yet what moves is what writing each cell would have moved: the
// texts of the grid's columns, nothing of the objects, the texts beyond the last column
// or below the last row. A long grid gives the same result as a short one.
TEST_F(RowsTest, RowOperationsMoveTheTextsOfTheGridsColumnsOnly) {
  for (const int rows : {5, 2000}) {
    Grid->SetColCount(5);
    Grid->SetRowCount(rows + 3);
    FillNames(Grid.get());
    Grid->SetColCount(3);      // columns 3 and 4 keep their texts outside the grid
    Grid->SetRowCount(rows);   // so do the three rows below the last
    TObject mark;
    Grid->SetObjects(1, 2, &mark);
    // A row list the way the grid's columns would look after the same cell writes.
    std::vector<AnsiString> expected;
    for (int r = 0; r < rows; ++r) expected.push_back(NamesOfRow(3, r));
    Grid->InsertRow(2);
    expected.insert(expected.begin() + 2, "||");
    Grid->DeleteRow(1);
    expected.erase(expected.begin() + 1);
    Grid->InsertRow(Grid->RowCount());
    expected.push_back("||");
    Grid->DeleteRow(Grid->RowCount() - 2);
    expected.erase(expected.end() - 2);
    EXPECT_EQ(Rows(), expected) << rows;
    EXPECT_EQ(Grid->Objects(1, 2), &mark) << rows;
    EXPECT_EQ(Grid->Objects(1, 3), nullptr) << rows;
    for (int r = 0; r < rows; r += std::max(1, rows / 7)) {
      EXPECT_EQ(Grid->Cells(3, r), CellName(3, r)) << rows << " row " << r;
      EXPECT_EQ(Grid->Cells(4, r), CellName(4, r)) << rows << " row " << r;
    }
    // The grid never reached the rows two and three below its last.
    for (int r = rows + 1; r < rows + 3; ++r) EXPECT_EQ(Grid->Cells(0, r), CellName(0, r)) << rows;
  }
}

TEST_F(RowsTest, InsertRowReloadsAnOpenEditorThroughItsCell) {
  EnsureApplication();
  GridForm<> f;
  if (!f.ShowFocused()) GTEST_SKIP() << "the window system gave the form no focus";
  FillNames(f.Grid);
  f.Grid->SetCol(1);
  f.Grid->SetRow(2);
  f.Grid->ShowEditor();
  ASSERT_NE(f.Grid->InplaceEditor(), nullptr);
  EXPECT_EQ(f.Grid->InplaceEditor()->Text(), "1,2");
  f.Grid->InsertRow(2);
  EXPECT_EQ(f.Grid->InplaceEditor()->Text(), "");
  f.Grid->DeleteRow(2);
  EXPECT_EQ(f.Grid->InplaceEditor()->Text(), "1,2");
  // Rows that move below the edited cell leave its editor as it is, caret and all.
  f.Grid->InplaceEditor()->SetSelStart(1);
  f.Grid->InplaceEditor()->SetSelLength(0);
  f.Grid->InsertRow(3);
  EXPECT_EQ(f.Grid->InplaceEditor()->Text(), "1,2");
  EXPECT_EQ(f.Grid->InplaceEditor()->SelStart(), 1);
  EXPECT_EQ(f.Grid->InplaceEditor()->SelLength(), 0);
}

}  // namespace
