// The grid class: construction, the column count kept in step with the column objects,
// the minimum row count, and the smaller settings and overrides.
#include <memory>

#include "grid_fixture.h"

namespace {

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Grid = std::make_unique<TPowerStringGrid>(nullptr);
  }
  TDataGridColumns* Columns() const { return Grid->Columns(); }
  std::vector<TColumn*> Objects() const {
    std::vector<TColumn*> v;
    for (int i = 0; i < Columns()->Count(); ++i) v.push_back(Columns()->Items(i));
    return v;
  }
  std::unique_ptr<TPowerStringGrid> Grid;
};

TEST_F(GridTest, ANewGridHasItsConstructionDefaults) {
  constexpr TGridOptions options =
      goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing | goEditing;
  struct Case {
    const char* What;
    long long Actual, Expected;
  } cases[] = {
      {"ColCount", Grid->ColCount(), 5},
      {"column objects", Columns()->Count(), 5},
      {"RowCount", Grid->RowCount(), 5},
      {"FixedCols", Grid->FixedCols(), 1},
      {"FixedRows", Grid->FixedRows(), 1},
      {"DefaultRowHeight", Grid->DefaultRowHeight(), 20},
      {"Options", Grid->Options(), options},
      {"DataGridOptions", Grid->DataGridOptions(), 0},
      {"RowCountMin", Grid->RowCountMin(), 0},
      {"SelectedIndex", Grid->SelectedIndex(), 1},
      {"BGImage width", Grid->BGImage()->Width(), 0},
      {"BGImage height", Grid->BGImage()->Height(), 0},
      {"editor shown", Grid->EditorMode(), 0},
      {"events assigned", bool(Grid->BeforeInsert) + bool(Grid->BeforeDelete) +
                              bool(Grid->OnUserChanged) + bool(Grid->OnEditButtonClick) +
                              bool(Grid->OnGetEditMask), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Actual, c.Expected) << c.What;
  EXPECT_EQ(Grid->Version(), "2.0");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Columns()->Items(i)->InternalCol(), i);
    EXPECT_EQ(Columns()->Items(i)->OwnerGrid(), Grid.get());
  }
  EXPECT_EQ(Columns()->Grid(), Grid.get());
  EXPECT_EQ(Columns()->GetOwner(), Grid.get());
}

TEST_F(GridTest, ColCountFreesTheSurplusColumnsAndAppendsNewOnes) {
  std::vector<TColumn*> before = Objects();
  Columns()->Items(2)->Title()->SetCaption("kept");
  Grid->SetColCount(3);
  ASSERT_EQ(Columns()->Count(), 3);
  EXPECT_EQ(Objects(), std::vector<TColumn*>(before.begin(), before.begin() + 3));
  EXPECT_EQ(Columns()->Items(2)->Title()->Caption(), "kept");

  Grid->SetColCount(7);
  ASSERT_EQ(Columns()->Count(), 7);
  EXPECT_EQ(Grid->ColCount(), 7);
  for (int i = 3; i < 7; ++i) {
    EXPECT_EQ(Columns()->Items(i)->ExplicitValues(), 0u) << i;
    EXPECT_EQ(Columns()->Items(i)->Title()->Caption(), "") << i;
  }
  EXPECT_EQ(Columns()->Items(2)->Title()->Caption(), "kept");

  // A change of RowCount finds the counts equal.
  Grid->SetRowCount(9);
  EXPECT_EQ(Objects().size(), 7u);
}

TEST_F(GridTest, ColumnObjectsMadeOrFreedMoveColCount) {
  Grid->SetColCount(3);
  FillNames(Grid.get());
  TColumn* added = Columns()->Add();
  EXPECT_EQ(Grid->ColCount(), 4);
  EXPECT_EQ(Columns()->Count(), 4);
  EXPECT_EQ(added->InternalCol(), 3);
  EXPECT_EQ(added->Color(), Grid->Color());

  TColumn* second = Columns()->Items(2);
  delete Columns()->Items(1);
  EXPECT_EQ(Grid->ColCount(), 3);
  ASSERT_EQ(Columns()->Count(), 3);
  EXPECT_EQ(Columns()->Items(1), second);
  EXPECT_EQ(Columns()->Items(2), added);
  // The grid lost its last column; the cells stayed where they were.
  EXPECT_EQ(RowText(Grid.get(), 1), "0,1|1,1|2,1");
  // The InternalCol of a column does not follow.
  EXPECT_EQ(added->InternalCol(), 3);
}

// A column of another collection built on the grid takes the grid's own column count.
TEST_F(GridTest, AColumnOfASecondCollectionOnTheGridKeepsItsColumns) {
  Grid->SetColCount(3);
  TDataGridColumns other(Grid.get(), &TColumn::StaticClassInfo());
  TColumn* column = other.Add();
  EXPECT_EQ(Grid->ColCount(), 3);
  EXPECT_EQ(Grid->FixedCols(), 1);
  EXPECT_EQ(Columns()->Count(), 3);
  EXPECT_EQ(column->InternalCol(), 2);
}

// The grid's fixed column survives the old columns going before the copies come.
TEST_F(GridTest, AssigningColumnsBringsColCountAlong) {
  TDataGridColumns source(nullptr, &TColumn::StaticClassInfo());
  for (const char* caption : {"a", "b"}) source.Add()->Title()->SetCaption(caption);
  Grid->SetColumns(&source);
  EXPECT_EQ(Grid->ColCount(), 2);
  EXPECT_EQ(Grid->FixedCols(), 1);
  ASSERT_EQ(Columns()->Count(), 2);
  EXPECT_EQ(Columns()->Items(1)->Title()->Caption(), "b");
  EXPECT_EQ(Columns()->Items(1)->OwnerGrid(), Grid.get());
}

TEST_F(GridTest, FreeingTheOnlyColumnObjectLeavesOneGridColumn) {
  Grid->SetColCount(1);
  ASSERT_EQ(Columns()->Count(), 1);
  delete Columns()->Items(0);
  EXPECT_EQ(Grid->ColCount(), 1);
  EXPECT_EQ(Columns()->Count(), 0);
  EXPECT_EQ(Grid->GetEditMask(0, 1), "");
}

TEST_F(GridTest, RowCountMinRaisesRowCountOnlyWhenAbove) {
  int changed = 0;
  struct TMinGrid : TDataGrid1 {
    explicit TMinGrid(int& N) : TDataGrid1(nullptr), Changed(N) {}
    void RowCountMinChanged() override { ++Changed; }
    int& Changed;
  } grid(changed);
  struct Case {
    int Write, StartRows, Stored, Rows;
  } cases[] = {{-3, 5, 0, 5}, {10, 5, 10, 10}, {3, 5, 3, 5}, {0, 5, 0, 5}};
  for (const Case& c : cases) {
    grid.SetRowCount(c.StartRows);
    const int before = changed;
    grid.SetRowCountMin(c.Write);
    EXPECT_EQ(grid.RowCountMin(), c.Stored) << c.Write;
    EXPECT_EQ(grid.RowCount(), c.Rows) << c.Write;
    EXPECT_EQ(changed, before + 1) << c.Write;
  }
  grid.SetRowCountMin(3);
  grid.SetRowCount(2);
  EXPECT_EQ(grid.RowCount(), 2);
}

TEST_F(GridTest, VersionAndSelectedIndex) {
  Grid->SetVersion("3.1");
  EXPECT_EQ(Grid->Version(), "2.0");
  Grid->SetSelectedIndex(3);
  EXPECT_EQ(Grid->Col(), 3);
  EXPECT_EQ(Grid->SelectedIndex(), 3);
  EXPECT_THROW(Grid->SetSelectedIndex(5), EInvalidGridOperation);
}

TEST_F(GridTest, EditMaskComesFromTheColumnThenTheEvent) {
  Columns()->Items(1)->SetEditMask("000;1;_");
  EXPECT_EQ(Grid->GetEditMask(1, 2), "000;1;_");
  EXPECT_EQ(Grid->GetEditMask(2, 2), "");
  EXPECT_EQ(Grid->GetEditMask(7, 1), "");
  Grid->OnGetEditMask = [this](TObject* Sender, int ACol, int ARow, AnsiString& Mask) {
    EXPECT_EQ(Sender, Grid.get());
    if (ACol == 7 && ARow == 1) Mask = "99";
    if (ACol == 1) Mask += "!";
  };
  EXPECT_EQ(Grid->GetEditMask(7, 1), "99");
  EXPECT_EQ(Grid->GetEditMask(1, 1), "000;1;_!");
}

TEST_F(GridTest, EditButtonClickFiresItsEventWithTheGrid) {
  Grid->EditButtonClick();  // no handler: nothing
  TObject* sender = nullptr;
  Grid->OnEditButtonClick = [&](TObject* S) { sender = S; };
  Grid->EditButtonClick();
  EXPECT_EQ(sender, Grid.get());
}

// Exposes the platform's column move, which a title drag with goColMoving runs.
struct TMovingGrid : TPowerStringGrid {
  TMovingGrid() : TPowerStringGrid(nullptr) {}
  using TCustomGrid::MoveColumn;
};

TEST(GridColumnMove, TheColumnObjectMovesWithTheCells) {
  EnsureApplication();
  TMovingGrid grid;
  grid.SetColCount(3);
  FillNames(&grid);
  TColumn* first = grid.Columns()->Items(0);
  first->SetAlignment(taCenter);
  grid.MoveColumn(0, 2);
  EXPECT_EQ(grid.Columns()->Items(2), first);
  EXPECT_EQ(grid.Columns()->Items(2)->Alignment(), taCenter);
  EXPECT_EQ(grid.Cells(2, 1), "0,1");
  EXPECT_EQ(grid.Cells(0, 1), "1,1");
  EXPECT_EQ(grid.Columns()->Count(), 3);
}

TEST(GridLifetime, FreeingTheGridFreesItsColumnsFirst) {
  EnsureApplication();
  auto* grid = new TPowerStringGrid(nullptr);
  grid->Columns()->Items(0)->PickList()->Add("x");
  grid->BGImage()->SetSize(4, 4);
  delete grid;  // the sanitizer build checks that nothing is used after it went
}

}  // namespace
