// Painting the string grid into a bitmap: each cell's text at its place, the canvas
// prepared for each cell by its state, lines and the area outside the cells, only the
// visible cells drawn (so a paint costs the same at any row count), the editor's cell
// left to the editor, and nothing of a cell's own without DefaultDrawing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "canvas_probe.h"
#include "grid_probe.h"

namespace {

// Records what each DrawCell call found.
class TRecordingGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  struct TCall {
    TRect Rect;
    TGridDrawState State;
    TColor Brush;
    TColor FontColor;
  };
  std::map<std::pair<int, int>, TCall> Calls;
  int Count = 0;

 protected:
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override {
    ++Count;
    Calls[{ACol, ARow}] = {ARect, AState, Canvas()->Brush()->Color(), Canvas()->Font()->Color()};
    TStringGrid::DrawCell(ACol, ARow, ARect, AState);
  }
};

class GridPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    Grid = std::make_unique<TRecordingGrid>(nullptr);
    Grid->SetBounds(0, 0, 360, 160);
    for (int c = 0; c < 5; ++c)
      for (int r = 0; r < 5; ++r) Grid->SetCells(c, r, Text(c, r));
  }
  static AnsiString Text(int C, int R) { return "x" + std::to_string(C * 10 + R * 7); }
  // The grid's client area as the grid paints it.
  void Render(TBitmap& Bitmap, TColor Under = clWhite) {
    MakeWhite(Bitmap, Grid->ClientWidth(), Grid->ClientHeight());
    Bitmap.Canvas()->Brush()->SetColor(Under);
    Bitmap.Canvas()->FillRect(Rect(0, 0, Bitmap.Width(), Bitmap.Height()));
    Grid->Calls.clear();
    Grid->Count = 0;
    Grid->Perform(WM_PAINT, reinterpret_cast<WPARAM>(Bitmap.Canvas()), 0);
  }

  std::unique_ptr<TRecordingGrid> Grid;
};

TEST_F(GridPaintTest, EachCellsTextIsDrawnAtItsPlace) {
  TBitmap painted, reference;
  Render(painted);
  MakeWhite(reference, painted.Width(), painted.Height());
  reference.Canvas()->SetFont(Grid->Font());
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r) {
      const TRect cell = Grid->CellRect(c, r);
      if (cell.Width() <= 0) continue;
      reference.Canvas()->TextOut(cell.Left + 2, cell.Top + 2, Text(c, r));
    }
  int cells = 0;
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r) {
      const TRect cell = Grid->CellRect(c, r);
      if (cell.Width() <= 0 || cell.Right >= painted.Width() || cell.Bottom >= painted.Height())
        continue;
      ++cells;
      // Ink is what differs from the cell's background (its bottom right corner, inside
      // the fixed cells' edge).
      const TColor background = painted.Canvas()->Pixels(cell.Right - 2, cell.Bottom - 2);
      int ink = 0, misplaced = 0;
      for (int y = cell.Top + 1; y < cell.Bottom - 1; ++y)
        for (int x = cell.Left + 1; x < cell.Right - 1; ++x) {
          const bool here = painted.Canvas()->Pixels(x, y) != background;
          const bool expected = reference.Canvas()->Pixels(x, y) != clWhite;
          ink += here;
          misplaced += here != expected;
        }
      EXPECT_GT(ink, 10) << "cell " << c << "," << r;
      EXPECT_EQ(misplaced, 0) << "cell " << c << "," << r;
    }
  EXPECT_GE(cells, 12);
}

TEST_F(GridPaintTest, TheCanvasIsPreparedForEachCellByItsState) {
  Grid->SetFixedColor(clAqua);
  Grid->SetColor(clYellow);
  Grid->Font()->SetColor(clNavy);
  TBitmap painted;
  Render(painted);
  const auto& fixed = Grid->Calls.at({0, 2});
  EXPECT_EQ(fixed.State, gdFixed);
  EXPECT_EQ(fixed.Brush, clAqua);
  EXPECT_EQ(fixed.FontColor, clNavy);
  const auto& plain = Grid->Calls.at({2, 2});
  EXPECT_EQ(plain.State, 0u);
  EXPECT_EQ(plain.Brush, clYellow);
  // The current cell of a grid that is not the active control: selected, not focused.
  const auto& current = Grid->Calls.at({1, 1});
  EXPECT_EQ(current.State, gdSelected);
  EXPECT_EQ(current.Brush, clHighlight);
  EXPECT_EQ(current.FontColor, clHighlightText);
  EXPECT_EQ(current.Rect, Grid->CellRect(1, 1));
  EXPECT_EQ(painted.Canvas()->Pixels(40, 60), ColorToRGB(clAqua));  // the fill itself
}

TEST_F(GridPaintTest, TheFocusedCellOfTheActiveGridIsNotHighlighted) {
  EnsureApplication();
  GridFixture g(Grid.release());
  ASSERT_TRUE(g.Show());
  auto* grid = static_cast<TRecordingGrid*>(g.Grid);
  auto paint = [&] {
    TBitmap b;
    MakeWhite(b, grid->ClientWidth(), grid->ClientHeight());
    grid->Calls.clear();
    grid->Perform(WM_PAINT, reinterpret_cast<WPARAM>(b.Canvas()), 0);
    return grid->Calls.at({1, 1});
  };
  EXPECT_EQ(paint().State, gdSelected | gdFocused);
  EXPECT_EQ(paint().Brush, grid->Color());
  grid->SetOptions(grid->Options() | goDrawFocusSelected);
  EXPECT_EQ(paint().Brush, clHighlight);
}

TEST_F(GridPaintTest, LinesAndTheAreaOutsideTheCells) {
  Grid->SetColCount(3);
  Grid->SetRowCount(3);
  Grid->SetColor(clYellow);
  TBitmap painted;
  Render(painted);
  const TRect cell = Grid->CellRect(2, 2);
  EXPECT_EQ(painted.Canvas()->Pixels(cell.Right + 20, 10), ColorToRGB(clYellow));
  EXPECT_EQ(painted.Canvas()->Pixels(10, cell.Bottom + 20), ColorToRGB(clYellow));
  EXPECT_EQ(painted.Canvas()->Pixels(cell.Right, cell.Top + 5), ColorToRGB(clSilver));
  EXPECT_EQ(painted.Canvas()->Pixels(cell.Left + 5, cell.Bottom), ColorToRGB(clSilver));
  const TRect fixed = Grid->CellRect(0, 1);
  EXPECT_EQ(painted.Canvas()->Pixels(fixed.Right, fixed.Top + 5), ColorToRGB(clBlack));
  Grid->SetOptions(Grid->Options() & ~(goVertLine | goFixedVertLine));
  EXPECT_EQ(Grid->CellRect(2, 2).Left, 2 * 64);  // no line, no room for one
}

TEST_F(GridPaintTest, OnlyVisibleCellsOfPositiveWidthAreDrawn) {
  TBitmap painted;
  Grid->SetRowCount(100);
  Render(painted);
  const int few = Grid->Count;
  Grid->SetRowCount(100000);
  Render(painted);
  EXPECT_EQ(Grid->Count, few);
  Grid->SetTopRow(50000);
  Render(painted);
  EXPECT_EQ(Grid->Count, few);
  EXPECT_TRUE(Grid->Calls.count({1, 50000}));
  EXPECT_FALSE(Grid->Calls.count({1, 1}));
  EXPECT_EQ(few, 5 * (1 + Grid->VisibleRowCount() + 1));  // a partly shown row too
  Grid->SetColWidths(2, 0);
  Render(painted);
  EXPECT_FALSE(Grid->Calls.count({2, 50000}));
  EXPECT_EQ(Grid->Count, few - 7);
}

TEST_F(GridPaintTest, TheEditorsCellIsLeftToTheEditor) {
  Grid->SetOptions(Grid->Options() | goEditing | goAlwaysShowEditor);
  ASSERT_TRUE(Grid->InplaceEditor() && Grid->InplaceEditor()->Visible());
  TBitmap painted;
  Render(painted);
  EXPECT_FALSE(Grid->Calls.count({1, 1}));
  EXPECT_TRUE(Grid->Calls.count({2, 1}));
}

TEST_F(GridPaintTest, WithoutDefaultDrawingOnlyOnDrawCellDrawsACell) {
  Grid->SetDefaultDrawing(false);
  int drawn = 0;
  Grid->OnDrawCell = [&](TObject* Sender, int, int, const TRect&, TGridDrawState) {
    EXPECT_EQ(Sender, Grid.get());
    ++drawn;
  };
  TBitmap painted;
  Render(painted, clRed);
  EXPECT_EQ(drawn, Grid->Count);
  const TRect cell = Grid->CellRect(2, 2);
  EXPECT_EQ(CountOther(painted.Canvas(), cell, ColorToRGB(clRed)), 0);  // neither fill nor text
}

}  // namespace
