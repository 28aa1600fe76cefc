// A cell's text as WriteCellText draws it on a bitmap: where each alignment puts it,
// that it stays inside its rectangle, and what it leaves behind the glyphs.
#include <gtest/gtest.h>

#include <string>

#include "nimStringGrid1.h"
#include "qt_app.h"

namespace {

constexpr int Width = 200, Height = 60;

void Fill(TBitmap& Bitmap, TColor Color) {
  EnsureGuiApp();
  Bitmap.SetSize(Width, Height);
  Bitmap.Canvas()->Brush()->SetColor(Color);
  Bitmap.Canvas()->FillRect(Rect(0, 0, Width, Height));
}

// Pixels of Area in which two bitmaps differ.
int Differences(TBitmap& A, TBitmap& B, const TRect& Area) {
  int n = 0;
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x)
      n += A.Canvas()->Pixels(x, y) != B.Canvas()->Pixels(x, y);
  return n;
}

int PixelsOf(TBitmap& Bitmap, const TRect& Area, TColor Color) {
  int n = 0;
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x) n += Bitmap.Canvas()->Pixels(x, y) == Color;
  return n;
}

struct TPlacement {
  const char* Name;
  const char* Text;
  TRect Cell;
  int DX;
  TAlignment Alignment;
  // The expected left edge from the cell and the text's width.
  int (*X)(const TRect& Cell, int TextWidth, int DX);
};

TEST(WriteCellTextTest, EachAlignmentPutsTheTextInItsPlaceClippedToTheCell) {
  const TPlacement cases[] = {
      {"left", "Wide text", Rect(20, 10, 140, 30), 2, taLeftJustify,
       [](const TRect& C, int, int DX) { return C.Left + DX; }},
      {"left, other offset", "Wide text", Rect(20, 10, 140, 30), 7, taLeftJustify,
       [](const TRect& C, int, int DX) { return C.Left + DX; }},
      {"right", "Wide text", Rect(20, 10, 140, 30), 2, taRightJustify,
       [](const TRect& C, int W, int) { return C.Right - W - 3; }},
      {"right, other offset", "Wide text", Rect(20, 10, 140, 30), 9, taRightJustify,
       [](const TRect& C, int W, int) { return C.Right - W - 3; }},
      {"centre", "Wide text", Rect(20, 10, 141, 30), 2, taCenter,
       [](const TRect& C, int W, int) { return C.Left + C.Width() / 2 - W / 2; }},
      {"left, too wide", "A text far wider than its cell", Rect(60, 10, 110, 30), 2,
       taLeftJustify, [](const TRect& C, int, int DX) { return C.Left + DX; }},
      {"right, too wide", "A text far wider than its cell", Rect(60, 10, 110, 30), 2,
       taRightJustify, [](const TRect& C, int W, int) { return C.Right - W - 3; }},
      {"centre, too wide", "A text far wider than its cell", Rect(60, 10, 110, 30), 2,
       taCenter, [](const TRect& C, int W, int) { return C.Left + C.Width() / 2 - W / 2; }},
  };
  for (const TPlacement& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap painted, expected;
    Fill(painted, clWhite);
    Fill(expected, clWhite);
    TCanvas* canvas = painted.Canvas();
    canvas->Brush()->SetColor(clYellow);
    canvas->Font()->SetColor(clNavy);
    WriteCellText(canvas, c.Cell, c.DX, 3, c.Text, c.Alignment, false);

    // The same text drawn whole at the expected place, on the same yellow.
    TCanvas* reference = expected.Canvas();
    reference->Brush()->SetColor(clYellow);
    reference->FillRect(c.Cell);
    reference->Brush()->SetStyle(bsClear);
    reference->Font()->SetColor(clNavy);
    const int width = reference->TextWidth(c.Text);
    reference->TextOut(c.X(c.Cell, width, c.DX), c.Cell.Top + 3, c.Text);

    EXPECT_EQ(Differences(painted, expected, c.Cell), 0);
    EXPECT_GT(PixelsOf(painted, c.Cell, clYellow), 0);
    EXPECT_LT(PixelsOf(painted, c.Cell, clYellow), c.Cell.Width() * c.Cell.Height());
    // Nothing outside the cell: neither the fill nor the part of a text that overflows.
    EXPECT_EQ(PixelsOf(painted, Rect(0, 0, Width, Height), clWhite),
              Width * Height - c.Cell.Width() * c.Cell.Height());
  }
}

TEST(WriteCellTextTest, ATransparentTextLeavesWhatIsBehindItsGlyphs) {
  const TRect cell = Rect(10, 10, 190, 40);
  const AnsiString text = "Behind";
  TBitmap painted;
  Fill(painted, clRed);
  TCanvas* canvas = painted.Canvas();
  canvas->Font()->SetColor(clBlack);
  const int width = canvas->TextWidth(text), height = canvas->TextHeight(text);
  const TRect box = Rect(cell.Left + 2, cell.Top + 2, cell.Left + 2 + width, cell.Top + 2 + height);
  const int area = cell.Width() * cell.Height();

  // A clear brush: nothing behind the glyphs, the rest of the cell untouched.
  canvas->Brush()->SetColor(clYellow);
  canvas->Brush()->SetStyle(bsClear);
  WriteCellText(canvas, cell, 2, 2, text, taLeftJustify, true);
  const int boxArea = box.Width() * box.Height();
  EXPECT_EQ(PixelsOf(painted, cell, clYellow), 0);
  EXPECT_GT(PixelsOf(painted, box, clRed), 0);        // between the glyphs
  EXPECT_GT(boxArea - PixelsOf(painted, box, clRed), 0);  // the glyphs
  // Everything that changed lies inside the glyphs' box.
  EXPECT_EQ(area - PixelsOf(painted, cell, clRed), boxArea - PixelsOf(painted, box, clRed));

  // A solid brush: the glyphs' own box takes the brush colour, the cell is not filled.
  Fill(painted, clRed);
  canvas->Brush()->SetColor(clYellow);
  WriteCellText(canvas, cell, 2, 2, text, taLeftJustify, true);
  EXPECT_EQ(PixelsOf(painted, box, clRed), 0);
  EXPECT_EQ(PixelsOf(painted, cell, clRed), area - boxArea);
}

}  // namespace
