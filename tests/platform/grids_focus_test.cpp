// The string grid's counts and its cell-focus step: SelectCell asked first (and able to
// refuse), the move (the column kept at FixedCols in row-select mode), OnClick last and
// always; counts that shrink past the current cell move it without any event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grids.h"
#include "qt_app.h"

namespace {

// Records SizeChanged calls with the counts they were given.
class TSizedGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  std::vector<std::string> Sizes;

 protected:
  void SizeChanged(int OldColCount, int OldRowCount) override {
    Sizes.push_back(std::to_string(OldColCount) + "x" + std::to_string(OldRowCount) + "->" +
                    std::to_string(ColCount()) + "x" + std::to_string(RowCount()));
  }
};

class GridFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    Grid = std::make_unique<TSizedGrid>(nullptr);
    Grid->OnSelectCell = [this](TObject*, int C, int R, bool& CanSelect) {
      Log += "select(" + std::to_string(C) + "," + std::to_string(R) + ") ";
      CanSelect = !(C == RefusedCol && R == RefusedRow);
    };
    Grid->OnClick = [this](TObject*) { Log += "click(" + Where() + ") "; };
  }
  std::string Where() const {
    return std::to_string(Grid->Col()) + "," + std::to_string(Grid->Row());
  }

  std::unique_ptr<TSizedGrid> Grid;
  std::string Log;
  int RefusedCol = -1, RefusedRow = -1;
};

TEST_F(GridFocusTest, ANewGridHasTheClassLibrarysDefaults) {
  EXPECT_EQ(Grid->ColCount(), 5);
  EXPECT_EQ(Grid->RowCount(), 5);
  EXPECT_EQ(Grid->FixedCols(), 1);
  EXPECT_EQ(Grid->FixedRows(), 1);
  EXPECT_EQ(Grid->DefaultRowHeight(), 24);
  EXPECT_EQ(Grid->DefaultColWidth(), 64);
  EXPECT_EQ(Grid->Options(),
            goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect);
  EXPECT_EQ(Where(), "1,1");
  EXPECT_EQ(Grid->TopRow(), 1);
  EXPECT_EQ(Grid->LeftCol(), 1);
  EXPECT_TRUE(Grid->DefaultDrawing());
  EXPECT_EQ(Grid->ScrollBars(), ssBoth);
}

struct FocusCase {
  const char* Name;
  TGridOptions Extra;
  int ColCount;
  bool SetColumn;  // SetCol, else SetRow
  int Value;
  int Refused;     // the column (SetCol) or row (SetRow) that OnSelectCell refuses, or -1
  const char* Log;
  const char* Cell;
};
void PrintTo(const FocusCase& C, std::ostream* Out) { *Out << C.Name; }


class GridFocusStepTest : public GridFocusTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(GridFocusStepTest, SelectCellThenTheMoveThenOnClick) {
  const FocusCase& c = GetParam();
  Grid->SetColCount(c.ColCount);
  Grid->SetOptions(Grid->Options() | c.Extra);
  if (c.SetColumn) RefusedCol = c.Refused, RefusedRow = 1;
  else RefusedCol = 1, RefusedRow = c.Refused;
  if (c.SetColumn)
    Grid->SetCol(c.Value);
  else
    Grid->SetRow(c.Value);
  EXPECT_EQ(Log, c.Log);
  EXPECT_EQ(Where(), c.Cell);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridFocusStepTest,
    ::testing::Values(
        FocusCase{"Col", 0, 5, true, 3, -1, "select(3,1) click(3,1) ", "3,1"},
        FocusCase{"Row", 0, 5, false, 4, -1, "select(1,4) click(1,4) ", "1,4"},
        FocusCase{"SameCol", 0, 5, true, 1, -1, "", "1,1"},
        FocusCase{"FixedColAllowed", 0, 5, true, 0, -1, "select(0,1) click(0,1) ", "0,1"},
        // A refused move still ends in OnClick.
        FocusCase{"Refused", 0, 5, true, 2, 2, "select(2,1) click(1,1) ", "1,1"},
        FocusCase{"RefusedRow", 0, 5, false, 3, 3, "select(1,3) click(1,1) ", "1,1"},
        // Row select: asked about the column given, kept at FixedCols, one click.
        FocusCase{"RowSelectKeepsColumn", goRowSelect, 3, true, 2, -1, "select(2,1) click(1,1) ",
                  "1,1"},
        FocusCase{"RowSelectRow", goRowSelect, 3, false, 3, -1, "select(1,3) click(1,3) ", "1,3"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(GridFocusTest, RowSelectFiresOnClickOnEveryAssignmentOfTheOtherColumn) {
  Grid->SetColCount(3);
  Grid->SetOptions(Grid->Options() | goRowSelect);
  Grid->SetCol(2);
  Grid->SetCol(2);
  EXPECT_EQ(Log, "select(2,1) click(1,1) select(2,1) click(1,1) ");
}

TEST_F(GridFocusTest, AnIndexOutsideTheGridIsRefusedWithoutEvents) {
  for (int bad : {-1, 5}) {
    try {
      Grid->SetCol(bad);
      ADD_FAILURE() << "column " << bad << " was accepted";
    } catch (const EInvalidGridOperation& e) {
      EXPECT_EQ(e.Message(), "Grid index out of range");
    }
    EXPECT_THROW(Grid->SetRow(bad), EInvalidGridOperation);
  }
  EXPECT_EQ(Log, "");
  EXPECT_EQ(Where(), "1,1");
}

TEST_F(GridFocusTest, RangeSelectionWithShiftKeepsTheAnchorAndRowSelectSpansTheRow) {
  Grid->SetSelection({2, 2, 3, 4});
  EXPECT_EQ(Where(), "2,2");
  EXPECT_EQ(Grid->Selection(), (TGridRect{2, 2, 3, 4}));
  Grid->SetRow(3);  // a plain move takes the anchor along
  EXPECT_EQ(Grid->Selection(), (TGridRect{2, 3, 2, 3}));
  Grid->SetOptions(Grid->Options() | goRowSelect);
  EXPECT_EQ(Grid->Selection(), (TGridRect{1, 3, 4, 3}));
  EXPECT_EQ(Log, "select(2,3) click(2,3) ");
}

TEST_F(GridFocusTest, ShrinkingPastTheCurrentCellMovesItWithoutEvents) {
  Grid->SetRow(4);
  Grid->SetCol(4);
  Log.clear();
  Grid->SetRowCount(3);
  Grid->SetColCount(2);
  EXPECT_EQ(Where(), "1,2");
  EXPECT_EQ(Log, "");
  EXPECT_EQ(Grid->Sizes, (std::vector<std::string>{"5x5->5x3", "5x3->2x3"}));
}

TEST_F(GridFocusTest, CountsKeepACellOutsideTheFixedOnes) {
  Grid->SetRowCount(1);  // no row left below the fixed one: it is fixed no more
  EXPECT_EQ(Grid->RowCount(), 1);
  EXPECT_EQ(Grid->FixedRows(), 0);
  EXPECT_EQ(Where(), "1,0");
  Grid->SetColCount(0);  // at least one column stays
  EXPECT_EQ(Grid->ColCount(), 1);
  EXPECT_EQ(Grid->FixedCols(), 0);
  Grid->SetColCount(1);  // no change: no SizeChanged
  EXPECT_EQ(Grid->Sizes, (std::vector<std::string>{"5x5->5x1", "5x1->1x1"}));
  EXPECT_THROW(Grid->SetFixedRows(1), EInvalidGridOperation);
  EXPECT_EQ(Log, "");
}

TEST_F(GridFocusTest, NewFixedLinesPutTheCurrentCellOnTheFirstFreeCell) {
  Grid->SetRow(3);
  Grid->SetFixedCols(2);
  Grid->SetFixedRows(0);
  EXPECT_EQ(Where(), "2,0");
  EXPECT_EQ(Grid->LeftCol(), 2);
  EXPECT_EQ(Grid->TopRow(), 0);
}

}  // namespace
