// The string grid with 100,000 rows of 3 columns against a QTableWidget holding the
// same cells: a repaint of the whole visible area (and how it compares with 100 rows),
// assigning and reading a column's comma text, and scrolling to the end and back.
// Goals: a repaint under 5 ms and no slower than at 100 rows, the comma text under
// 50 ms each way, and no figure slower than the QTableWidget's.
//
// The Qt widget to compare with needs Qt's headers: bench/CMakeLists.txt links
// Qt6::Widgets to this program.
#include <QApplication>
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "classes.h"
#include "codepage.h"
#include "forms.h"
#include "grids.h"
#include "bench_timing.h"

namespace {

constexpr int Rows = 100000;
constexpr int FewRows = 100;
constexpr int Cols = 3;

AnsiString CellText(int Col, int Row) {
  switch (Col) {
    case 0: return IntToStr(Row);
    case 1: return "host" + IntToStr(100000 + Row);
    default: return "user " + IntToStr(Row);  // a blank: quoted in comma text
  }
}

// A column's comma text as the friend file keeps one.
AnsiString ColumnText(int Col) {
  std::vector<AnsiString> items;
  for (int r = 0; r < Rows; ++r) items.push_back(CellText(Col, r) + "x");
  return JoinCommaText(items);
}

struct TFigures {
  double RepaintFew = 0, RepaintMany = 0, Assign = 0, Read = 0, Scroll = 0;
};

TStringGrid* NewGrid(int RowCount) {
  TForm* form = NewForm<TForm>(nullptr);
  form->SetClientSize(600, 500);
  auto* grid = new TStringGrid(form);
  grid->SetParent(form);
  grid->SetBounds(0, 0, 600, 500);
  grid->SetColCount(Cols);
  grid->SetRowCount(RowCount);
  for (int c = 0; c < Cols; ++c)
    for (int r = 0; r < RowCount; ++r) grid->SetCells(c, r, CellText(c, r));
  form->Show();
  return grid;
}

TFigures MeasureGrid(const AnsiString& Text) {
  TStringGrid* few = NewGrid(FewRows);
  TStringGrid* grid = NewGrid(Rows);
  Application->ProcessMessages();
  TFigures f;
  MillisInTurns(300, [&] { few->Repaint(); }, [&] { grid->Repaint(); }, f.RepaintFew,
                f.RepaintMany);
  f.Assign = Millis(9, [&] { grid->Cols(1)->SetCommaText(Text); });
  AnsiString read;
  f.Read = Millis(9, [&] { read = grid->Cols(1)->CommaText(); });
  if (read != Text) std::printf("the grid read back another comma text!\n");
  f.Scroll = Millis(50, [&] {
    grid->SetTopRow(Rows);
    grid->Repaint();
    grid->SetTopRow(0);
    grid->Repaint();
  });
  delete few->Owner();
  delete grid->Owner();
  return f;
}

QString ToQt(const AnsiString& S) { return QString::fromStdU16String(AnsiToUtf16(S)); }

TFigures MeasureTable(const AnsiString& Text) {
  auto fill = [](QTableWidget& Table) {
    Table.resize(600, 500);
    for (int c = 0; c < Cols; ++c)
      for (int r = 0; r < Table.rowCount(); ++r)
        Table.setItem(r, c, new QTableWidgetItem(ToQt(CellText(c, r))));
    Table.show();
  };
  QTableWidget few(FewRows, Cols), table(Rows, Cols);
  fill(few);
  fill(table);
  QApplication::processEvents();
  TFigures f;
  MillisInTurns(300, [&] { few.viewport()->repaint(); }, [&] { table.viewport()->repaint(); },
                f.RepaintFew, f.RepaintMany);
  // The same comma-text rules, the cells being the table's items.
  f.Assign = Millis(9, [&] {
    const std::vector<AnsiString> items = SplitCommaText(Text);
    for (int r = 0; r < Rows; ++r)
      table.item(r, 1)->setText(r < static_cast<int>(items.size()) ? ToQt(items[r]) : QString());
  });
  AnsiString read;
  f.Read = Millis(9, [&] {
    std::vector<AnsiString> items;
    items.reserve(Rows);
    for (int r = 0; r < Rows; ++r)
      items.push_back(Utf16ToAnsi(table.item(r, 1)->text().toStdU16String()));
    read = JoinCommaText(items);
  });
  if (read != Text) std::printf("the table read back another comma text!\n");
  f.Scroll = Millis(50, [&] {
    table.scrollToBottom();
    table.viewport()->repaint();
    table.scrollToTop();
    table.viewport()->repaint();
  });
  return f;
}

// Times are compared with the table's; a ratio (Unit "x") is not.
void Line(const char* What, double Grid, double Table, const char* Unit) {
  const bool time = Unit[0] != 'x';
  std::printf("  %-30s %10.3f %-3s %12.3f %-3s %s\n", What, Grid, time ? Unit : "", Table,
              time ? Unit : "", time && Grid > Table ? "(slower)" : "");
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Application->Initialize();
  const AnsiString text = ColumnText(1);

  const TFigures grid = MeasureGrid(text);
  const TFigures table = MeasureTable(text);
  std::printf("%d rows x %d columns in a 600 x 500 window, medians\n", Rows, Cols);
  std::printf("  %-30s %14s %16s\n", "", "TStringGrid", "QTableWidget");
  char few[64], many[64];
  std::snprintf(few, sizeof few, "repaint, %d rows", FewRows);
  std::snprintf(many, sizeof many, "repaint, %d rows", Rows);
  Line(few, grid.RepaintFew, table.RepaintFew, "ms");
  Line(many, grid.RepaintMany, table.RepaintMany, "ms");
  Line("  ratio of the two", grid.RepaintMany / grid.RepaintFew,
       table.RepaintMany / table.RepaintFew, "x");
  Line("column comma text, assign", grid.Assign, table.Assign, "ms");
  Line("column comma text, read", grid.Read, table.Read, "ms");
  Line("scroll to the end and back", grid.Scroll, table.Scroll, "ms");
  std::printf("goals: repaint under 5 ms %s, comma text under 50 ms %s\n",
              grid.RepaintMany < 5 ? "met" : "MISSED",
              grid.Assign < 50 && grid.Read < 50 ? "met" : "MISSED");
  return 0;
}
