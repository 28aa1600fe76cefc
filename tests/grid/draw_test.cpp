// What the grid shows, read back from its client area: each cell in its column's
// alignment, font and colours, fixed rows in their column's title, fixed cells in
// FixedColor, the colours of the current and the selected cells, and OnDrawCell.
#include "grid_look.h"

#include <map>
#include <string>

#include "grid_fixture.h"
#include "test_util.h"

namespace {

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid()->SetColCount(4);
    Grid()->SetRowCount(6);
    FillNames(Grid());
  }
  TPowerStringGrid* Grid() { return F.Grid; }
  TColumn* Column(int I) { return Grid()->Columns()->Items(I); }
  TCellLook Look(TColor Background, TFont* Font, TColor TextColor, TAlignment Alignment,
                 const AnsiString& Text) {
    return {Plain(Background), Font, TextColor, Alignment, Text};
  }

  GridForm<> F;
};

TEST_F(DrawTest, TitlesTakeOverEveryFixedRowAndFixedCellsTakeFixedColor) {
  Grid()->SetFixedRows(2);
  Grid()->SetFixedColor(clAqua);
  TColumnTitle* name = Column(1)->Title();
  name->SetCaption("Name");
  name->SetAlignment(taCenter);
  name->Font()->SetStyle(fsBold);
  name->Font()->SetColor(clMaroon);
  Column(1)->SetAlignment(taRightJustify);
  Column(1)->SetColor(clYellow);
  Column(1)->Font()->SetColor(clGreen);
  // No caption: the cell's own text, in the title's alignment and font.
  Column(2)->Title()->SetAlignment(taRightJustify);
  Column(2)->Title()->Font()->SetStyle(fsItalic);
  Column(2)->Title()->Font()->SetSize(11);
  // The fixed column's own colour gives way to FixedColor.
  Column(0)->SetColor(clLime);
  Column(0)->Font()->SetStyle(fsUnderline);
  // Column 3 without a column object.
  TComponent* loading = Grid();
  loading->Loading();
  delete Column(3);
  loading->Loaded();
  ASSERT_EQ(Grid()->Columns()->Count(), 3);
  ASSERT_EQ(Grid()->ColCount(), 4);

  TFont* gridFont = Grid()->Font();
  TFont* title1 = name->Font();
  TFont* title2 = Column(2)->Title()->Font();
  const TColor text = gridFont->Color();
  ExpectCells(Grid(), {
      {1, 0, Look(clAqua, title1, clMaroon, taCenter, "Name")},
      {1, 1, Look(clAqua, title1, clMaroon, taCenter, "Name")},
      {2, 0, Look(clAqua, title2, text, taRightJustify, "2,0")},
      {2, 1, Look(clAqua, title2, text, taRightJustify, "2,1")},
      {3, 1, Look(clAqua, gridFont, text, taLeftJustify, "3,1")},
      {3, 4, Look(Grid()->Color(), gridFont, text, taLeftJustify, "3,4")},
      {0, 4, Look(clAqua, Column(0)->Font(), text, taLeftJustify, "0,4")},
      {1, 4, Look(clYellow, Column(1)->Font(), clGreen, taRightJustify, "1,4")},
      {2, 4, Look(Grid()->Color(), Column(2)->Font(), text, taLeftJustify, "2,4")},
  });
}

// The current cell (1, 1) and a cell of its row, against a cell outside the selection,
// by whether the grid has the focus and selects whole rows.
TEST_F(DrawTest, TheCurrentAndTheSelectedCellsTakeTheirStatesColours) {
  Column(1)->SetColor(clYellow);
  Column(1)->Font()->SetColor(clRed);
  Column(1)->Font()->SetStyle(fsBold);
  Column(2)->SetColor(clYellow);
  Column(2)->Font()->SetColor(clRed);
  TFont* bold = Column(1)->Font();
  TFont* plain = Column(2)->Font();
  const TColor window = Grid()->Color(), text = Grid()->Font()->Color();
  const TCellLook own1 = Look(clYellow, bold, clRed, taLeftJustify, "1,1");
  const TCellLook high1 = Look(clHighlight, bold, clHighlightText, taLeftJustify, "1,1");
  const TCellLook high2 = Look(clHighlight, plain, clHighlightText, taLeftJustify, "2,1");
  const TCellLook own2 = Look(clYellow, plain, clRed, taLeftJustify, "2,1");
  const TCellLook other = Look(clYellow, bold, clRed, taLeftJustify, "1,3");

  // Without the focus the current cell is selected but not focused: its column's own
  // colours, no highlight.
  ExpectCells(Grid(), {{1, 1, own1}, {2, 1, own2}, {1, 3, other}});
  Grid()->SetOptions(Grid()->Options() | goRowSelect);
  ExpectCells(Grid(), {{1, 1, high1}, {2, 1, high2}, {1, 3, other}});
  Grid()->SetOptions(Grid()->Options() & ~goRowSelect);
  ASSERT_TRUE(F.ShowFocused());
  // Focused: the column's face in the colours of the grid.
  ExpectCells(Grid(), {{1, 1, Look(window, bold, text, taLeftJustify, "1,1")},
                       {2, 1, own2},
                       {1, 3, other}});
  Grid()->SetOptions(Grid()->Options() | goRowSelect);
  ExpectCells(Grid(), {{1, 1, high1}, {2, 1, high2}, {1, 3, other}});
}

TEST_F(DrawTest, WithoutDefaultDrawingOnlyOnDrawCellRunsWithTheCanvasSetUp) {
  Grid()->SetFixedColor(clAqua);
  Column(1)->SetColor(clYellow);
  Column(1)->Font()->SetColor(clRed);
  Column(1)->Font()->SetStyle(fsBold);
  Column(2)->Title()->Font()->SetStyle(fsItalic);
  Column(2)->Title()->Font()->SetColor(clPurple);
  Grid()->SetDefaultDrawing(false);
  struct TSeen {
    int Calls = 0;
    TFontStyles Style = 0;
    TColor FontColor = 0, Brush = 0;
  };
  std::map<std::pair<int, int>, TSeen> seen;
  Grid()->OnDrawCell = [&](TObject* Sender, int ACol, int ARow, const TRect&, TGridDrawState) {
    EXPECT_EQ(Sender, Grid());
    TCanvas* canvas = Grid()->Canvas();
    TSeen& s = seen[{ACol, ARow}];
    s = {s.Calls + 1, canvas->Font()->Style(), canvas->Font()->Color(), canvas->Brush()->Color()};
  };
  // Painted onto red, the cells stay red: nothing of their own is drawn.
  TBitmap painted;
  painted.SetSize(Grid()->ClientWidth(), Grid()->ClientHeight());
  painted.Canvas()->Brush()->SetColor(clRed);
  painted.Canvas()->FillRect(Rect(0, 0, painted.Width(), painted.Height()));
  Grid()->Perform(WM_PAINT, reinterpret_cast<WPARAM>(painted.Canvas()), 0);
  EXPECT_EQ(seen.size(), 4u * 6u);
  for (const auto& [cell, s] : seen) EXPECT_EQ(s.Calls, 1) << cell.first << "," << cell.second;
  const TSeen& own = seen[{1, 3}];
  EXPECT_EQ(own.Style, fsBold);
  EXPECT_EQ(own.FontColor, clRed);
  EXPECT_EQ(own.Brush, clYellow);
  const TSeen& title = seen[{2, 0}];
  EXPECT_EQ(title.Style, fsItalic);
  EXPECT_EQ(title.FontColor, clPurple);
  EXPECT_EQ(title.Brush, clAqua);
  for (const auto& [cell, s] : seen) {
    const TRect r = Grid()->CellRect(cell.first, cell.second);
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        ASSERT_EQ(painted.Canvas()->Pixels(x, y), clRed) << cell.first << "," << cell.second;
  }
}

TEST_F(DrawTest, OnDrawCellRunsAfterTheText) {
  Column(1)->SetAlignment(taCenter);
  Grid()->OnDrawCell = [&](TObject*, int, int, const TRect& Rect, TGridDrawState) {
    TCanvas* canvas = Grid()->Canvas();
    canvas->Brush()->SetColor(clLime);
    canvas->FillRect(Rect);
  };
  const TCellLook lime = Look(clLime, Grid()->Font(), clLime, taLeftJustify, "");
  ExpectCells(Grid(), {{1, 0, lime}, {1, 2, lime}, {0, 3, lime}, {2, 2, lime}});
}

// Column 1 numbers, column 2 dates, column 3 a mask under cfString; row 0 is the fixed
// row, whose columns have no caption.
TEST_F(DrawTest, DisplayMasksShowNumbersAndDatesFormattedAndOtherTextsAsTheyAre) {
  Column(1)->SetFormat(cfNumber);
  Column(1)->SetDisplayMask("#,##0.00");
  Column(2)->SetFormat(cfDate);
  Column(2)->SetDisplayMask("yyyy-mm-dd hh:nn");
  Column(3)->SetDisplayMask("#,##0.00");
  Column(0)->SetFormat(cfNumber);  // no mask
  const struct {
    int Col, Row;
    const char* Text;
    const char* Shown;
  } cells[] = {
      {1, 2, "1234.5", "1,234.50"},   {1, 3, "abc", "abc"},  {1, 4, "", ""},
      {1, 0, "-7", "-7.00"},          {1, 5, "1e3", "1,000.00"},
      {2, 2, "12/31/1999 13:45", "1999-12-31 13:45"},        {2, 3, "not a date", "not a date"},
      {2, 4, "", ""},                 {3, 2, "1234.5", "1234.5"},
      {0, 2, "12.5", "12.5"},
  };
  FormatSettingsScope rules{TFormatSettings{}};
  std::vector<TCellCase> looks;
  for (const auto& c : cells) {
    Grid()->SetCells(c.Col, c.Row, c.Text);
    TFont* font = c.Row == 0 ? Column(c.Col)->Title()->Font() : Column(c.Col)->Font();
    const TColor back = c.Row == 0 || c.Col == 0 ? Grid()->FixedColor() : Grid()->Color();
    looks.push_back({c.Col, c.Row, Look(back, font, font->Color(), taLeftJustify, c.Shown)});
  }
  ExpectCells(Grid(), looks);
  // The locale's separators: a decimal comma, points between thousands.
  FormatSettingsScope german{GermanFormatSettings()};
  Grid()->SetCells(1, 2, "1234,5");
  Grid()->SetCells(1, 3, "1234.5");
  ExpectCells(Grid(), {{1, 2, Look(Grid()->Color(), Column(1)->Font(), Column(1)->Font()->Color(),
                                   taLeftJustify, "1.234,50")},
                       {1, 3, Look(Grid()->Color(), Column(1)->Font(), Column(1)->Font()->Color(),
                                   taLeftJustify, "1234.5")}});
}

}  // namespace
