// The friend dialog with 10,000 friends: DeleteRow at row 1 of its grid (10,000 rows,
// 2 columns); RemoveBlankRows with every other computer name blank, beside SaveFriends
// of the rows it leaves; and opening the dialog, from the click on the maintenance
// button to the dialog shown on the screen (exposed), against opening it on 2 friends
// in the same run. Prints milliseconds beside the goals.
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "forms.h"
#include "inifiles.h"
#include "main.h"
#include "update.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFriends = 10000;

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

void WriteFriends(const std::string& Folder, int Count) {
  AnsiString computers = "\" \"", users = "\" \"";
  for (int i = 1; i <= Count; ++i) {
    computers += ",computer-" + std::to_string(i);
    users += ",user" + std::to_string(i);
  }
  TIniFile ini(Folder + "/friendinfo.ini");
  ini.WriteInteger("frindinfo", "count", Count + 1);
  ini.WriteString("frindinfo", "computerlist", computers);
  ini.WriteString("frindinfo", "userlist", users);
}

void WaitExposed(QWidget* W) {
  while (!W->windowHandle() || !W->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The main window on the friend file of the folder, shown.
TfrmMain* OpenMain() {
  frmMain = NewForm<TfrmMain>(nullptr);
  frmMain->Show();
  WaitExposed(frmMain->Widget());
  return frmMain;
}

// From the click on the maintenance button to the dialog exposed, in milliseconds; the
// dialog is then cancelled.
double OpenDialogOnce() {
  Clock::time_point start, shown;
  bool done = false;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done || !frmUpdate) return;
    QWindow* window = frmUpdate->Widget()->windowHandle();
    if (!window || !window->isExposed()) return;
    shown = Clock::now();
    done = true;
    frmUpdate->Close();
  });
  poll.start();
  // A press and release on the button, as the window system delivers them.
  QWidget* button = frmMain->BtnWH->Widget();
  const QPointF at(10, 10);
  const QPointF global = button->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
  start = Clock::now();
  QApplication::sendEvent(button, &press);
  QApplication::sendEvent(button, &release);
  poll.stop();
  return std::chrono::duration<double, std::milli>(shown - start).count();
}

// Opening on a small and on a large friend file, by turns, so that both see the same
// load of the machine: the median of each, in milliseconds.
struct OpenTimes {
  double Small = 0, Large = 0;
};
OpenTimes OpenDialogs(const std::string& Small, const std::string& Large, int Runs) {
  TfrmMain* windows[2];
  for (int i = 0; i < 2; ++i) {
    SetFriendFolderForTesting(i ? Large : Small);
    windows[i] = OpenMain();
  }
  std::vector<double> times[2];
  for (int run = 0; run < Runs; ++run) {
    for (int i = 0; i < 2; ++i) {
      SetFriendFolderForTesting(i ? Large : Small);
      frmMain = windows[i];
      times[i].push_back(OpenDialogOnce());
    }
  }
  for (TfrmMain* w : windows) delete w;
  frmMain = nullptr;
  return {Median(times[0]), Median(times[1])};
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Application->Initialize();
  char pattern[] = "/tmp/quillet-bench-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  SetFriendFolderForTesting(folder);
  SetMessageBoxHandler([](const AnsiString&, const AnsiString&, UINT) { return IDOK; });

  // The dialog itself, not modal, on 10,000 friends.
  WriteFriends(folder, kFriends);
  OpenMain();
  frmUpdate = NewForm<TfrmUpdate>(nullptr);
  frmUpdate->Show();
  WaitExposed(frmUpdate->Widget());
  TPowerStringGrid* grid = frmUpdate->GrdComputerList;

  double deleteMs = 0, insertMs = 0;
  MillisInTurns(
      200, [&] { grid->DeleteRow(1); }, [&] { grid->InsertRow(1); }, deleteMs, insertMs);

  // Every other computer name blank, freshly loaded before each run.
  const double removeMs = Millis(
      5, [&] { frmMain->RemoveBlankRows(grid); },
      [&] {
        frmMain->LoadFriends(grid);
        for (int r = 2; r < grid->RowCount(); r += 2) grid->SetCells(0, r, "");
      });
  const int left = grid->RowCount() - 1;
  const double saveMs = Millis(5, [&] { frmMain->SaveFriends(grid); });
  delete frmUpdate;
  frmUpdate = nullptr;
  delete frmMain;
  frmMain = nullptr;

  const std::string small = folder + "/small", large = folder + "/large";
  std::filesystem::create_directory(small);
  std::filesystem::create_directory(large);
  WriteFriends(small, 2);
  WriteFriends(large, kFriends);
  const OpenTimes open = OpenDialogs(small, large, 31);
  const double openSmall = open.Small, openLarge = open.Large;
  const double ratio = openSmall > 0 ? openLarge / openSmall : 0;

  auto verdict = [](bool Met) { return Met ? "met" : "NOT met"; };
  std::printf("%-52s %10s   %s\n", "friend dialog, 10,000 friends", "figure", "goal");
  std::printf("%-52s %7.4f ms   <= 0.1 ms: %s\n", "DeleteRow(1), 10,000 rows x 2 columns (median)",
              deleteMs, verdict(deleteMs <= 0.1));
  std::printf("%-52s %7.4f ms\n", "InsertRow(1), same grid (median)", insertMs);
  std::printf("%-52s %7.2f ms   <= 50 ms: %s\n", "RemoveBlankRows, every other name blank (median)",
              removeMs, verdict(removeMs <= 50));
  std::printf("%-52s %7.2f ms   (%d friends left)\n", "SaveFriends of what is left (median)",
              saveMs, left);
  std::printf("%-52s %7.2f ms\n", "open the dialog on 2 friends (median)", openSmall);
  std::printf("%-52s %7.2f ms   <= 1.5 x 2 friends: %.2fx %s\n",
              "open the dialog on 10,000 friends (median)", openLarge, ratio,
              verdict(ratio <= 1.5));

  SetFriendFolderForTesting("");
  std::filesystem::remove_all(folder);
  return 0;
}
