// What a changed column setting repaints: the current column, the whole grid while it
// is designed, nothing while it loads. A focus change repaints the selection alone.
#include <functional>
#include <iterator>

#include "grid_fixture.h"
#include "paint_watch.h"
#include "stdctrls.h"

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

// The grid draws its focus into the selection; its frame and scroll bars are not
// painted again when it takes or loses the focus, by a click in the form or with the
// window's activation.
TEST(GridFocusRepaint, AFocusChangeRepaintsTheSelectionAlone) {
  GridForm<> f;
  f.Grid->SetColCount(5);
  f.Grid->SetRowCount(50);  // with a vertical scroll bar
  f.Grid->SetHeight(280);
  auto* other = new TEdit(f.Form);
  other->SetParent(f.Form);
  other->SetBounds(0, 295, 100, 20);
  ASSERT_TRUE(f.ShowFocused());
  f.Grid->SetCol(2);
  TForm* second = NewForm<TForm>(nullptr);
  second->SetBounds(500, 0, 100, 100);
  TPaintWatch cells, frame;
  cells.Watch(f.Grid);
  f.Grid->Widget()->installEventFilter(&frame);
  const std::function<void()> changes[] = {
      [&] { other->SetFocus(); },
      [&] { f.Grid->SetFocus(); },
      [&] {
        second->Show();
        second->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(second->Widget()));
      },
      [&] {
        f.Form->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.Form->Widget()));
      },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    const QRegion area = cells.Repainted();
    EXPECT_TRUE(area.contains(f.CellPoint(2, 1))) << "change " << i;
    EXPECT_FALSE(area.contains(f.CellPoint(0, 1))) << "change " << i;
    EXPECT_TRUE(frame.Repainted().isEmpty()) << "change " << i;
  }
  EXPECT_TRUE(f.Grid->Focused());
  delete second;
}

}  // namespace
