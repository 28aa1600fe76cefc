// The string grid's cells and their column and row lists: the comma text of a column
// fills it from row 0 (empty items as a blank, surplus items dropped) and reads all its
// rows; texts of rows beyond RowCount are kept; moved columns and rows take their texts.
#include <gtest/gtest.h>

#include <vector>

#include "grids.h"
#include "grids_cells.h"
#include "qt_app.h"

namespace {

using TCells = TGridCells;

// Makes the two move methods callable from the tests, so no mouse dragging has to be simulated.
class TMovingGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  using TStringGrid::MoveColumn;
  using TStringGrid::MoveRow;
};

class GridCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    // The grid has no owner, so the unique_ptr alone deletes it. Several tests rely on its
    // starting size of five columns and five rows.
    Grid = std::make_unique<TMovingGrid>(nullptr);
  }
  std::vector<AnsiString> Column(int C, int Rows) const {
    std::vector<AnsiString> cells;
    for (int r = 0; r < Rows; ++r) cells.push_back(Grid->Cells(C, r));
    return cells;
  }
  std::unique_ptr<TMovingGrid> Grid;
};

struct CommaCase {
  const char* Name;
  int RowCount;
  const char* Assigned;
  std::vector<AnsiString> Cells;  // rows 0 .. RowCount - 1 afterwards
};
// GoogleTest finds this overload through the namespace of CommaCase and prints the name of a
// failing case instead of its raw bytes.
void PrintTo(const CommaCase& C, std::ostream* Out) { *Out << C.Name; }


class GridCommaTextTest : public GridCellsTest, public ::testing::WithParamInterface<CommaCase> {};

TEST_P(GridCommaTextTest, AssigningAColumnsCommaTextFillsItFromRowZero) {
  const CommaCase& c = GetParam();
  Grid->SetRowCount(c.RowCount);
  // Every row holds a text beforehand, so a row that the assignment fails to clear still reads
  // "old". The neighbouring column would show a write that went astray.
  for (int r = 0; r < c.RowCount; ++r) Grid->SetCells(2, r, "old");
  Grid->SetCells(1, 0, "other column");
  Grid->Cols(2)->SetCommaText(c.Assigned);
  EXPECT_EQ(Column(2, c.RowCount), c.Cells);
  EXPECT_EQ(Grid->Cells(1, 0), "other column");
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridCommaTextTest,
    ::testing::Values(
        CommaCase{"FewerItems", 5, "a,b,c", {"a", "b", "c", "", ""}},
        CommaCase{"EmptyItemsBecomeABlank", 4, "a,,c,\"\"", {"a", " ", "c", " "}},
        CommaCase{"SurplusItemsDropped", 3, "a,b,c,d,e", {"a", "b", "c"}},
        CommaCase{"QuotedAndBlankSeparated", 4, "\"x y\" z,\"p,q\"", {"x y", "z", "p,q", ""}},
        CommaCase{"EmptyTextEmptiesTheColumn", 3, "", {"", "", ""}},
        CommaCase{"OneRow", 1, "only,dropped", {"only"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(GridCellsTest, ReadingAColumnsCommaTextJoinsAllItsRows) {
  const std::vector<AnsiString> cells = {"a", "", "b c", "d,e", "f\"g"};
  for (int r = 0; r < 5; ++r) Grid->SetCells(1, r, cells[static_cast<std::size_t>(r)]);
  // An empty cell leaves nothing between its commas. Texts with a blank, a comma or a quote are
  // quoted, and an inner quote is doubled.
  EXPECT_EQ(Grid->Cols(1)->CommaText(), "a,,\"b c\",\"d,e\",\"f\"\"g\"");
  Grid->SetRowCount(1);
  Grid->SetCells(1, 0, "");
  // A single empty row reads as a quoted empty item, which sets it apart from a list with no items
  // at all.
  EXPECT_EQ(Grid->Cols(1)->CommaText(), "\"\"");
}

TEST_F(GridCellsTest, ACommaTextReadBackFillsTheSameCells) {
  // The first and fourth items are empty and are stored as a blank. Reading back quotes those
  // blanks, so the text differs from the one assigned but still fills the same cells.
  Grid->Cols(1)->SetCommaText(" ,alpha,\"tom smith\",,beta");
  const AnsiString text = Grid->Cols(1)->CommaText();
  EXPECT_EQ(text, "\" \",alpha,\"tom smith\",\" \",beta");
  Grid->Cols(3)->SetCommaText(text);
  EXPECT_EQ(Column(3, 5), Column(1, 5));
}

TEST_F(GridCellsTest, RowsBeyondRowCountKeepTheirTexts) {
  Grid->SetCells(1, 4, "kept");
  // Row 4 is now outside the grid: the list neither counts nor joins its text, but growing back to
  // five rows brings it out again.
  Grid->SetRowCount(3);
  EXPECT_EQ(Grid->Cols(1)->Count(), 3);
  EXPECT_EQ(Grid->Cols(1)->CommaText(), ",,");
  Grid->Cols(1)->SetCommaText("a,b,c");  // empties the rows it has, no others
  Grid->SetRowCount(5);
  EXPECT_EQ(Column(1, 5), (std::vector<AnsiString>{"a", "b", "c", "", "kept"}));
}

TEST_F(GridCellsTest, RowListsWorkAcrossTheColumns) {
  Grid->Rows(2)->SetCommaText("x,,y");
  EXPECT_EQ(Grid->Cells(0, 2), "x");
  EXPECT_EQ(Grid->Cells(1, 2), " ");
  EXPECT_EQ(Grid->Cells(2, 2), "y");
  // In a row list the index is the column. The two commas at the end stand for columns 3 and 4,
  // which are still empty.
  EXPECT_EQ(Grid->Rows(2)->CommaText(), "x,\" \",y,,");
}

TEST_F(GridCellsTest, ALineNeitherGrowsNorShrinks) {
  TStrings* col = Grid->Cols(0);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(col->Add("v"), r);
  // A full line reports -1 and raises nothing. Insert and Delete do raise, because they would
  // change the length, which the grid fixes. Clear empties the texts and keeps the count at five.
  EXPECT_EQ(col->Add("full"), -1);
  EXPECT_THROW(col->Insert(0, "x"), EInvalidGridOperation);
  EXPECT_THROW(col->Delete(0), EInvalidGridOperation);
  EXPECT_THROW(col->Strings(5), EStringListError);
  col->Clear();
  EXPECT_EQ(col->Count(), 5);
  EXPECT_EQ(col->CommaText(), ",,,,");
}

TEST_F(GridCellsTest, AddFillsTheFirstEmptyCellWhereverItIs) {
  Grid->Cols(1)->SetCommaText("a,b,c");
  Grid->SetCells(1, 1, "");
  EXPECT_EQ(Grid->Cols(1)->Add("new"), 1);
  // Row 3 is the first empty cell once row 1 is filled. The empty text is stored as a blank, so
  // the cell counts as taken and the next Add would go on to row 4.
  EXPECT_EQ(Grid->Cols(1)->Add(""), 3);
  EXPECT_EQ(Column(1, 5), (std::vector<AnsiString>{"a", "new", "c", " ", ""}));
}

TEST_F(GridCellsTest, ObjectsRideBesideTheTexts) {
  TObject a, b;
  Grid->SetObjects(1, 1, &a);
  // Index 3 of column 2 and index 2 of row 3 are the same cell, so the object set through one list
  // is found through the other.
  Grid->Cols(2)->SetObjects(3, &b);
  EXPECT_EQ(Grid->Cols(1)->Objects(1), &a);
  EXPECT_EQ(Grid->Rows(3)->Objects(2), &b);
  Grid->Cols(1)->Clear();
  EXPECT_EQ(Grid->Objects(1, 1), nullptr);
}

TEST_F(GridCellsTest, MovedColumnsAndRowsTakeTheirTexts) {
  for (int c = 0; c < 5; ++c) Grid->SetCells(c, 1, AnsiString(1, static_cast<char>('a' + c)));
  std::vector<int> moved;
  Grid->OnColumnMoved = [&](TObject*, int From, int To) {
    moved = {From, To};
    EXPECT_EQ(Grid->Cells(To, 1), "b");  // the texts have moved when it fires
  };
  // Column 1 is taken out, columns 2 and 3 shift left, and b lands at index 3: the target is the
  // position after the move.
  Grid->MoveColumn(1, 3);
  EXPECT_EQ(Grid->Rows(1)->CommaText(), "a,c,d,b,e");
  EXPECT_EQ(moved, (std::vector<int>{1, 3}));
  Grid->MoveColumn(3, 0);
  EXPECT_EQ(Grid->Rows(1)->CommaText(), "b,a,c,d,e");
  Grid->Cols(4)->SetCommaText("0,1,2,3,4");
  // Row 4 goes to position 1, and the rows from 1 to 3 each shift down by one.
  Grid->MoveRow(4, 1);
  EXPECT_EQ(Grid->Cols(4)->CommaText(), "0,4,1,2,3");
}

TEST_F(GridCellsTest, MovedRowTextsLeaveObjectsAndTheColumnsBeyondTheGrid) {
  TCells cells;
  TObject a;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 4; ++c) cells.SetText(c, r, AnsiString(1, static_cast<char>('a' + r)));
  cells.SetObject(0, 1, &a);
  // Columns 0 to 2 start as abcdef. Moving row 1 to 4 gives acdebf, and moving row 5 to 0 then
  // gives facdeb. Column 3 lies beyond the count of 3 and keeps its order, and the object stays at
  // row 1.
  cells.MoveRowTexts(1, 4, 3);  // columns 0 to 2
  cells.MoveRowTexts(5, 0, 3);
  // Reads seven rows, one more than were filled, and shows an empty cell as a dash.
  auto column = [&](int c) {
    AnsiString s;
    for (int r = 0; r < 7; ++r) s += cells.Text(c, r).empty() ? AnsiString("-") : cells.Text(c, r);
    return s;
  };
  EXPECT_EQ(column(0), "facdeb-");
  EXPECT_EQ(column(2), "facdeb-");
  EXPECT_EQ(column(3), "abcdef-");
  EXPECT_EQ(cells.Object(0, 1), &a);
  // Whole-row moves after them: texts of every column and the objects go together.
  cells.MoveRow(0, 6);
  // Row 0 went to the empty row 6 and the others moved up, which leaves the gap at row 5. The
  // object moved from row 1 to row 0 with its row.
  EXPECT_EQ(column(0), "acdeb-f");
  EXPECT_EQ(column(3), "bcdef-a");
  EXPECT_EQ(cells.Object(0, 0), &a);
  // A column filled from the top finds its first empty row after the moves.
  EXPECT_EQ(cells.AddToCol(0, 7, "g"), 5);
  EXPECT_EQ(column(0), "acdebgf");
  // With the gap filled, all seven rows are taken and no place is left.
  EXPECT_EQ(cells.AddToCol(0, 7, "h"), -1);
}

TEST_F(GridCellsTest, ANegativeIndexIsRefused) {
  EXPECT_THROW(Grid->Cells(-1, 0), EInvalidGridOperation);
  EXPECT_THROW(Grid->SetCells(0, -1, "x"), EInvalidGridOperation);
  EXPECT_THROW(Grid->Cols(-1), EInvalidGridOperation);
  EXPECT_EQ(Grid->Cells(50, 70), "");  // outside the counts: never written, empty
}

}  // namespace
