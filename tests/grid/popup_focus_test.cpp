// The per-column popup menu on a right-button release, and the editor on focus changes.
#include <QApplication>
#include <memory>

#include "grid_fixture.h"
#include "qtbridge.h"
#include "stdctrls.h"

namespace {

// Right-clicks cells of a shown, focused grid and compares the menu openings that land in a log,
// then moves the focus between a grid and an edit to see when the cell editor is open. In
// PopupTest column 0 has no menu, column 1 has one that opens by itself and column 2 one with
// AutoPopup off. The recording menus append to one shared Log, and At builds the entry expected
// for a client point. FocusTest needs a form that really has the focus, so its test skips without
// it.
struct Shown {
  AnsiString Menu;
  int X, Y;
  TComponent* For;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// Records where it would open instead of opening.
class TRecordingMenu : public TPopupMenu {
 public:
  TRecordingMenu(const char* Name, std::vector<Shown>& Log) : TPopupMenu(nullptr), FLog(Log) {
    SetName(Name);
  }
  void Popup(int X, int Y) override { FLog.push_back({Name(), X, Y, PopupComponent()}); }

 private:
  std::vector<Shown>& FLog;
};

class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid = F.Grid;
    Grid->SetColCount(3);
    ColumnMenu = std::make_unique<TRecordingMenu>("ColumnMenu", Log);
    OffMenu = std::make_unique<TRecordingMenu>("OffMenu", Log);
    OffMenu->SetAutoPopup(false);
    Grid->Columns()->Items(1)->SetPopupMenu(ColumnMenu.get());
    Grid->Columns()->Items(2)->SetPopupMenu(OffMenu.get());
    if (!F.ShowFocused()) GTEST_SKIP() << "the window system gave the form no focus";
  }
  void RightClick(QPoint At) {
    QTest::mouseClick(ClientWidgetOf(Grid), Qt::RightButton, Qt::NoModifier, At);
  }
  Shown At(const char* Menu, QPoint P) const {
    const TPoint s = Grid->ClientToScreen({P.x(), P.y()});
    return {Menu, s.X, s.Y, Grid};
  }

  GridForm<> F;
  TPowerStringGrid* Grid = nullptr;
  std::vector<Shown> Log;
  // Declared after Log, so they are destroyed before the vector they hold a reference to.
  std::unique_ptr<TRecordingMenu> ColumnMenu, OffMenu;
};

TEST_F(PopupTest, OnlyAColumnWithAMenuThatPopsUpByItselfShowsIt) {
  const QPoint outside(400, 50);  // right of the three columns
  // Proves that x = 400 really lies past the last column; otherwise the empty log below could come
  // from a cell without a menu.
  ASSERT_EQ(Grid->MouseCoord(outside.x(), outside.y()).X, -1);
  RightClick(outside);
  RightClick(F.CellPoint(0, 2));
  RightClick(F.CellPoint(2, 2));
  EXPECT_TRUE(Log.empty());

  const QPoint title = F.CellPoint(1, 0);
  RightClick(title);
  EXPECT_EQ(Log, (std::vector<Shown>{At("ColumnMenu", title)}));
}

TEST_F(PopupTest, TheMessageResultTellsWhetherAMenuWasShown) {
  const QPoint cell = F.CellPoint(1, 3), plain = F.CellPoint(0, 3);
  EXPECT_EQ(Grid->Perform(WM_RBUTTONUP, 0, MAKELPARAM(cell.x(), cell.y())), 1);
  EXPECT_EQ(Grid->Perform(WM_RBUTTONUP, 0, MAKELPARAM(plain.x(), plain.y())), 0);
  EXPECT_EQ(Log.size(), 1u);
}

TEST_F(PopupTest, TheGridsOwnMenuComesBeforeTheColumns) {
  TRecordingMenu gridMenu("GridMenu", Log);
  Grid->SetPopupMenu(&gridMenu);
  const QPoint cell = F.CellPoint(1, 2);
  RightClick(cell);
  // One click opens both menus: the grid's own does not use up the release, so the column's
  // follows it.
  ASSERT_EQ(Log.size(), 2u);
  EXPECT_EQ(Log[0].Menu, "GridMenu");
  EXPECT_EQ(Log[1], At("ColumnMenu", cell));
  // gridMenu is a local and dies before the fixture's grid, so the grid lets go of it here.
  Grid->SetPopupMenu(nullptr);
}

TEST_F(PopupTest, ADestroyedMenuIsNeverShown) {
  ColumnMenu.reset();
  EXPECT_EQ(Grid->Columns()->Items(1)->PopupMenu(), nullptr);
  RightClick(F.CellPoint(1, 2));
  EXPECT_TRUE(Log.empty());
}

// A grid and an edit to move the focus to.
class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Other = new TEdit(F.Form);
    Other->SetParent(F.Form);
    Other->SetBounds(0, 290, 100, 24);
    F.Grid->SetHeight(280);
  }
  GridForm<> F;
  TEdit* Other = nullptr;
};

TEST_F(FocusTest, EnteringShowsTheEditorOnlyWhenItIsAlwaysShown) {
  F.Grid->SetOptions(F.Grid->Options() | goEditing);
  if (!F.ShowFocused()) GTEST_SKIP() << "the window system gave the form no focus";
  EXPECT_FALSE(F.Grid->EditorMode());
  Other->SetFocus();
  F.Grid->SetOptions(F.Grid->Options() | goAlwaysShowEditor);
  // Starts from a closed editor, so that the open one seen in OnEnter must come from entering the
  // grid.
  F.Grid->HideEditor();
  int entered = 0;
  F.Grid->OnEnter = [&](TObject*) {
    ++entered;
    EXPECT_TRUE(F.Grid->EditorMode());  // shown before OnEnter
  };
  F.Grid->SetFocus();
  // Lets pending focus events arrive before the count is read.
  QApplication::processEvents();
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(F.Grid->EditorMode());
  Other->SetFocus();
  QApplication::processEvents();
  EXPECT_FALSE(F.Grid->EditorMode());
}

}  // namespace
