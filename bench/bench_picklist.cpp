// The data grid's cell editor: opening its pick list of 10,000 items beside opening a
// QComboBox's popup of the same items, one key of the list's incremental search, and
// moving the open editor from cell to cell (load, place, paint).
// Goals: the list opens in 30 ms or less, the first time as every time after, and in
// no more than 3 times the combo box's time; a search key takes 1 ms or less; a move of
// the editor 1 ms or less.
//
// The Qt widget to compare with needs Qt's headers: bench/CMakeLists.txt links
// Qt6::Widgets to this program.
#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "classes.h"
#include "codepage.h"
#include "forms.h"
#include "nimStringGrid1.h"
#include "bench_timing.h"

namespace {

constexpr int Items = 10000;

AnsiString ItemText(int I) { return "host" + IntToStr(100000 + I) + " user " + IntToStr(I); }

struct TFigures {
  double FirstOpen = 0, Open = 0, Combo = 0, ComboFilled = 0, SearchKey = 0, Move = 0, MoveStyle = 0;
};

// A shown form with a data grid whose editor is open on a pick-list cell.
struct TBench {
  TBench() {
    Form = NewForm<TForm>(nullptr);
    Form->SetClientSize(600, 400);
    Grid = new TDataGrid1(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(0, 0, 600, 400);
    Grid->SetRowCount(50);
    Grid->SetOptions(Grid->Options() | goAlwaysShowEditor);
    std::vector<AnsiString> items;
    for (int i = 0; i < Items; ++i) items.push_back(ItemText(i));
    Grid->Columns()->Items(1)->PickList()->SetCommaText(JoinCommaText(items));
    Grid->SetCells(1, 1, ItemText(Items / 2));
    Form->Show();
    Grid->SetFocus();
    Grid->SetCol(1);
    Grid->SetRow(1);
    Grid->ShowEditor();
    Application->ProcessMessages();
    Editor = dynamic_cast<TDataGridInplaceEdit*>(Grid->InplaceEditor());
  }
  ~TBench() { delete Form; }
  TBench(const TBench&) = delete;
  TBench& operator=(const TBench&) = delete;

  TForm* Form = nullptr;
  TDataGrid1* Grid = nullptr;
  TDataGridInplaceEdit* Editor = nullptr;
};

void MeasureEditor(TFigures& F) {
  TBench b;
  if (!b.Editor || b.Editor->ButtonKind() != ebkPickList) {
    std::printf("the editor is not open on its pick-list cell!\n");
    return;
  }
  F.FirstOpen = Millis(1, [&] {
    b.Editor->ShowPickList();
    Application->ProcessMessages();
  });
  b.Editor->HidePickList(false);
  F.Open = Millis(21, [&] {
    b.Editor->ShowPickList();
    Application->ProcessMessages();
  }, [&] {
    b.Editor->HidePickList(false);
    Application->ProcessMessages();
  });
  // Each key is a new prefix one longer, so the search goes on to the item named.
  const AnsiString target = ItemText(Items - 1);
  HWND editor = b.Editor->Handle();
  std::size_t typed = 0;
  F.SearchKey = Millis(static_cast<int>(target.size()), [&] {
    SendMessage(editor, WM_CHAR, static_cast<unsigned char>(target[typed++]), 0);
  });
  if (b.Editor->PickListBox()->ItemIndex() != Items - 1)
    std::printf("the search did not reach the last item!\n");
  b.Editor->HidePickList(false);
  int row = 1;
  F.Move = Millis(201, [&] {
    row = row == 1 ? 2 : 1;
    b.Grid->SetRow(row);
    b.Editor->Repaint();
  });
  int col = 1;
  F.MoveStyle = Millis(201, [&] {
    col = col == 1 ? 2 : 1;
    b.Grid->SetCol(col);
    b.Editor->Repaint();
  });
}

QString ToQt(const AnsiString& S) { return QString::fromStdU16String(AnsiToUtf16(S)); }

void MeasureCombo(TFigures& F) {
  QWidget window;
  window.resize(600, 400);
  auto* combo = new QComboBox(&window);
  combo->setGeometry(64, 20, 64, 20);
  QStringList items;
  for (int i = 0; i < Items; ++i) items.push_back(ToQt(ItemText(i)));
  combo->addItems(items);
  combo->setCurrentIndex(Items / 2);
  window.show();
  QApplication::processEvents();
  F.Combo = Millis(21, [&] {
    combo->showPopup();
    QApplication::processEvents();
  }, [&] {
    combo->hidePopup();
    QApplication::processEvents();
  });
  // With the items put in each time, as the pick list copies its column's.
  F.ComboFilled = Millis(21, [&] {
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(Items / 2);
    combo->showPopup();
    QApplication::processEvents();
  }, [&] {
    combo->hidePopup();
    QApplication::processEvents();
  });
  combo->hidePopup();
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Application->Initialize();
  TFigures f;
  MeasureEditor(f);
  MeasureCombo(f);
  const double ratio = f.Open / f.Combo;
  std::printf("pick list of %d items, medians\n", Items);
  std::printf("  %-44s %9.3f ms   goal <= 30 ms %s\n", "open the pick list", f.Open,
              f.Open <= 30 ? "met" : "MISSED");
  std::printf("  %-44s %9.3f ms   goal <= 30 ms %s\n", "  the first, its items measured anew",
              f.FirstOpen, f.FirstOpen <= 30 ? "met" : "MISSED");
  std::printf("  %-44s %9.3f ms\n", "open a QComboBox popup of the same items", f.Combo);
  std::printf("  %-44s %9.3f ms\n", "  the same, its items put in each time", f.ComboFilled);
  std::printf("  %-44s %9.2f x    goal <= 3 x %s\n", "pick list against the combo box's popup",
              ratio, ratio <= 3 ? "met" : "MISSED");
  std::printf("  %-44s %9.3f ms   goal <= 1 ms %s\n", "one incremental-search key", f.SearchKey,
              f.SearchKey <= 1 ? "met" : "MISSED");
  std::printf("  %-44s %9.3f ms   goal <= 1 ms %s\n", "move the editor to the next row", f.Move,
              f.Move <= 1 ? "met" : "MISSED");
  std::printf("  %-44s %9.3f ms   goal <= 1 ms %s\n", "  to a cell of another style", f.MoveStyle,
              f.MoveStyle <= 1 ? "met" : "MISSED");
  return 0;
}
