// Row operations of the grid at row 1: one InsertRow, one DeleteRow, and DeleteRow
// repeated until two rows remain, at 1,000 and 10,000 rows of 3 columns, on a shown
// grid. Prints the figures and how they grow.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "forms.h"
#include "nimStringGrid1.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(const std::function<void()>& Fn) {
  const auto start = Clock::now();
  Fn();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
  double Insert = 0;     // one InsertRow(1), the mean of several
  double Delete = 0;     // one DeleteRow(1), the mean of several
  double DownToTwo = 0;  // DeleteRow(1) until two rows remain, in all
};

// A fresh grid of Rows rows, every cell holding a short text.
TPowerStringGrid* MakeGrid(TForm* Form, int Rows) {
  auto* grid = new TPowerStringGrid(Form);
  grid->SetParent(Form);
  grid->SetBounds(0, 0, 400, 300);
  grid->SetColCount(3);
  grid->SetRowCount(Rows);
  for (int r = 0; r < Rows; ++r)
    for (int c = 0; c < 3; ++c) grid->SetCells(c, r, Format("cell %d,%d", c, r));
  return grid;
}

Figures Measure(TForm* Form, int Rows) {
  constexpr int kRepeats = 20;
  Figures f;
  TPowerStringGrid* grid = MakeGrid(Form, Rows);
  // Inserts and deletes alternate, so the grid keeps its size.
  for (int i = 0; i < kRepeats; ++i) {
    f.Insert += Millis([&] { grid->InsertRow(1); });
    f.Delete += Millis([&] { grid->DeleteRow(1); });
  }
  f.Insert /= kRepeats;
  f.Delete /= kRepeats;
  f.DownToTwo = Millis([&] {
    while (grid->RowCount() > 2) grid->DeleteRow(1);
  });
  delete grid;
  return f;
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Application->Initialize();
  TForm* form = NewForm<TForm>(nullptr);
  form->SetClientSize(400, 300);
  form->Show();
  Application->ProcessMessages();

  const Figures small = Measure(form, 1000);
  const Figures large = Measure(form, 10000);
  std::printf("%-28s %12s %12s %8s\n", "3 columns, at row 1", "1,000 rows", "10,000 rows", "growth");
  auto line = [](const char* what, double a, double b) {
    std::printf("%-28s %9.3f ms %9.3f ms %7.1fx\n", what, a, b, a > 0 ? b / a : 0.0);
  };
  line("InsertRow", small.Insert, large.Insert);
  line("DeleteRow", small.Delete, large.Delete);
  line("DeleteRow down to 2 rows", small.DownToTwo, large.DownToTwo);
  std::printf("goal: one InsertRow or DeleteRow at 10,000 rows under 2 ms: %s\n",
              large.Insert < 2 && large.Delete < 2 ? "met" : "NOT met");
  delete form;
  return 0;
}
