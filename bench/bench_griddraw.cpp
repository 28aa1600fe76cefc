// The grid component's own cell drawing: a grid of 100,000 rows of 3 columns in a
// 600 x 500 window, every column showing its numbers through the display mask
// '#,##0.00' over a 64 x 64 background picture, against the same grid without masks
// and picture and a QTableWidget holding the same texts.
// Goals: a full repaint no slower than the QTableWidget's and at most twice the plain
// grid's; a one-row scroll with the picture (which repaints the whole client area)
// under 5 ms.
//
// The Qt widget to compare with needs Qt's headers: bench/CMakeLists.txt links
// Qt6::Widgets to this program.
#include <QApplication>
#include <QTableWidget>
#include <cstdio>
#include <cstdlib>

#include "codepage.h"
#include "forms.h"
#include "nimStringGrid1.h"
#include "bench_timing.h"

namespace {

constexpr int Rows = 100000;
constexpr int Cols = 3;
constexpr int PictureSize = 64;

AnsiString CellText(int Col, int Row) {
  const int whole = (Row * 7919 + Col * 104729) % 10000000;
  return IntToStr(whole) + "." + IntToStr(Row % 10) + IntToStr(Col);
}

TPowerStringGrid* NewGrid(bool Drawn, TBitmap& Picture) {
  TForm* form = NewForm<TForm>(nullptr);
  form->SetClientSize(600, 500);
  auto* grid = new TPowerStringGrid(form);
  grid->SetParent(form);
  grid->SetBounds(0, 0, 600, 500);
  grid->SetColCount(Cols);
  grid->SetRowCount(Rows);
  for (int c = 0; c < Cols; ++c)
    for (int r = 0; r < Rows; ++r) grid->SetCells(c, r, CellText(c, r));
  if (Drawn) {
    for (int c = 0; c < Cols; ++c) {
      TColumn* column = grid->Columns()->Items(c);
      column->SetFormat(cfNumber);
      column->SetDisplayMask("#,##0.00");
    }
    grid->SetBGImage(&Picture);
  }
  form->Show();
  return grid;
}

void MakePicture(TBitmap& Picture) {
  Picture.SetSize(PictureSize, PictureSize);
  TCanvas* canvas = Picture.Canvas();
  for (int y = 0; y < PictureSize; ++y)
    for (int x = 0; x < PictureSize; ++x)
      canvas->SetPixels(x, y, static_cast<TColor>((128 + x) | (96 + y * 2) << 8 | 160 << 16));
}

QString ToQt(const AnsiString& S) { return QString::fromStdU16String(AnsiToUtf16(S)); }

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Application->Initialize();
  TBitmap picture;
  MakePicture(picture);
  TPowerStringGrid* plain = NewGrid(false, picture);
  TPowerStringGrid* drawn = NewGrid(true, picture);
  QTableWidget table(Rows, Cols);
  table.resize(600, 500);
  for (int c = 0; c < Cols; ++c)
    for (int r = 0; r < Rows; ++r) table.setItem(r, c, new QTableWidgetItem(ToQt(CellText(c, r))));
  table.show();
  Application->ProcessMessages();

  // Each pair in turns; the drawn grid against the plain one, then against the table.
  double drawnRepaint = 0, plainRepaint = 0, drawnAgain = 0, tableRepaint = 0;
  MillisInTurns(300, [&] { drawn->Repaint(); }, [&] { plain->Repaint(); }, drawnRepaint,
                plainRepaint);
  MillisInTurns(300, [&] { drawn->Repaint(); }, [&] { table.viewport()->repaint(); }, drawnAgain,
                tableRepaint);
  int top = drawn->TopRow();
  const double scroll = Millis(300, [&] {
    top = top + 1 < Rows - 30 ? top + 1 : 1;
    drawn->SetTopRow(top);
    drawn->Repaint();
  });

  std::printf("%d rows x %d columns in a 600 x 500 window, medians\n", Rows, Cols);
  std::printf("  %-48s %9.3f ms\n", "repaint, masks '#,##0.00' and a 64 x 64 picture",
              drawnRepaint);
  std::printf("  %-48s %9.3f ms\n", "repaint, no masks, no picture", plainRepaint);
  std::printf("  %-48s %9.3f ms\n", "repaint, masks and picture (beside the table)", drawnAgain);
  std::printf("  %-48s %9.3f ms\n", "repaint, QTableWidget", tableRepaint);
  std::printf("  %-48s %9.3f ms\n", "one-row scroll with the picture", scroll);
  std::printf("goals: repaint <= QTableWidget's %s, <= 2 x without masks and picture %s, "
              "scroll <= 5 ms %s\n",
              drawnAgain <= tableRepaint ? "met" : "MISSED",
              drawnRepaint <= 2 * plainRepaint ? "met" : "MISSED", scroll <= 5 ? "met" : "MISSED");
  delete drawn->Owner();
  delete plain->Owner();
  return 0;
}
