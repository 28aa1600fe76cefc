// Reading back what a grid painted: a grab of its client area, and what a cell should
// look like, drawn on a bitmap with the same text calls, to compare it with.
#pragma once

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "grids.h"
#include "qtbridge.h"
#include "windows.h"

// The grid's client area as it shows.
inline QImage Grab(TControl* Grid) {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
  return ClientWidgetOf(Grid)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline TColor At(const QImage& Shot, int X, int Y) {
  const QRgb p = Shot.pixel(X, Y);
  return static_cast<TColor>(RGB(qRed(p), qGreen(p), qBlue(p)));
}

// Pixels in which two grabs of the same size differ.
inline int Differences(const QImage& A, const QImage& B) {
  int n = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) n += A.pixel(x, y) != B.pixel(x, y);
  return n;
}

using TBackground = std::function<TColor(int X, int Y)>;

inline TBackground Plain(TColor Color) {
  const TColor rgb = ColorToRGB(Color);
  return [rgb](int, int) { return rgb; };
}

// Where a text of the cell starts for an alignment, in Font.
inline int TextLeft(const TRect& Cell, TAlignment Alignment, TFont* Font, const AnsiString& Text) {
  TBitmap measure;
  measure.Canvas()->SetFont(Font);
  const int width = measure.Canvas()->TextWidth(Text);
  switch (Alignment) {
    case taLeftJustify: return Cell.Left + 2;
    case taRightJustify: return Cell.Right - width - 3;
    default: return Cell.Left + Cell.Width() / 2 - width / 2;
  }
}

// What a cell should show: Background, and Text from its top + 2 at Alignment's place,
// in Font and TextColor, clipped to the cell.
struct TCellLook {
  TBackground Background;
  TFont* Font;
  TColor TextColor;
  TAlignment Alignment;
  AnsiString Text;
};

// Pixels inside the cell (its one-pixel border left out: edges, lines and the focus
// rectangle are the grid's) in which the grab differs from the look.
inline int Mismatches(const QImage& Shot, const TRect& Cell, const TCellLook& Look) {
  TBitmap expected;
  expected.SetSize(Shot.width(), Shot.height());
  TCanvas* canvas = expected.Canvas();
  for (int y = Cell.Top; y < Cell.Bottom; ++y)
    for (int x = Cell.Left; x < Cell.Right; ++x) canvas->SetPixels(x, y, Look.Background(x, y));
  canvas->SetFont(Look.Font);
  canvas->Font()->SetColor(Look.TextColor);
  canvas->Brush()->SetStyle(bsClear);
  canvas->TextRect(Cell, TextLeft(Cell, Look.Alignment, Look.Font, Look.Text), Cell.Top + 2,
                   Look.Text);
  int n = 0;
  for (int y = Cell.Top + 1; y < Cell.Bottom - 1; ++y)
    for (int x = Cell.Left + 1; x < Cell.Right - 1; ++x)
      n += At(Shot, x, y) != canvas->Pixels(x, y);
  return n;
}

struct TCellCase {
  int Col, Row;
  TCellLook Look;
};

// Each cell of a grab of the grid shows its look.
inline void ExpectCells(TCustomGrid* Grid, const std::vector<TCellCase>& Cases) {
  const QImage shot = Grab(Grid);
  for (const TCellCase& c : Cases)
    EXPECT_EQ(Mismatches(shot, Grid->CellRect(c.Col, c.Row), c.Look), 0)
        << "cell " << c.Col << "," << c.Row;
}
