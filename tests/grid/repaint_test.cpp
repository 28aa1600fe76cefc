// What a changed column setting repaints: the current column, the whole grid while it
// is designed, nothing while it loads.
#include "grid_fixture.h"
#include "paint_watch.h"

namespace {

class RepaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    F.Grid->SetColCount(5);
    F.Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(F.Form->Widget()));
    F.Grid->SetCol(2);
    Paints.Watch(F.Grid);
  }
  // Whether the middle of each cell of row 1 lies in Area, by column.
  std::vector<bool> ColumnsIn(const QRegion& Area) const {
    std::vector<bool> in;
    for (int c = 0; c < F.Grid->ColCount(); ++c) in.push_back(Area.contains(F.CellPoint(c, 1)));
    return in;
  }
  TColumn* Column(int I) { return F.Grid->Columns()->Items(I); }

  GridForm<> F;
  TPaintWatch Paints;
};

TEST_F(RepaintTest, AChangedColumnRepaintsTheCurrentColumn) {
  Column(3)->SetColor(clRed);
  EXPECT_EQ(ColumnsIn(Paints.Repainted()), (std::vector<bool>{false, false, true, false, false}));
  Column(2)->Title()->SetCaption("x");
  EXPECT_EQ(ColumnsIn(Paints.Repainted()), (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(RepaintTest, WhileDesigningTheWholeGridIsRepainted) {
  F.Grid->SetDesigning(true);
  Column(3)->SetColor(clRed);
  EXPECT_EQ(ColumnsIn(Paints.Repainted()), std::vector<bool>(5, true));
  // A column made while designing keeps InternalCol 0.
  EXPECT_EQ(F.Grid->Columns()->Add()->InternalCol(), 0);
}

TEST_F(RepaintTest, WhileLoadingNothingIsRepainted) {
  TComponent* grid = F.Grid;
  grid->Loading();
  Column(2)->SetColor(clRed);
  Column(2)->Title()->SetCaption("x");
  EXPECT_TRUE(Paints.Repainted().isEmpty());
  grid->Loaded();
}

}  // namespace
