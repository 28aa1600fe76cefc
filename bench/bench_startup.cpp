// Start-up of the main window with 10,000 friends against that of a bare Qt window, each
// measured in a fresh process of this program from its start to the window shown on the
// screen (exposed);
// then, in the main window, loading the friend file, select all and the recipient
// line's rebuild over 10,000 rows. Prints milliseconds (best of several runs).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms.h"
#include "inifiles.h"
#include "main.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFriends = 10000;
constexpr int kRuns = 10;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The clock is the system's monotonic one, so a child's reading means the same to its
// parent: a child reports when its window showed, in milliseconds of that clock.
double NowMs() {
  return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

double BestMs(const std::function<void()>& f, int runs) {
  double best = 1e300;
  for (int r = 0; r < runs; ++r) {
    const auto start = Clock::now();
    f();
    best = std::min(best, MsSince(start));
  }
  return best;
}

void WaitExposed(QWidget* w) {
  while (!w->windowHandle() || !w->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void WriteFriends(const std::string& folder) {
  AnsiString computers = "\" \"", users = "\" \"";
  for (int i = 1; i <= kFriends; ++i) {
    computers += ",computer-" + std::to_string(i);
    users += i % 7 ? ",user" + std::to_string(i) : ",\"given family " + std::to_string(i) + "\"";
  }
  TIniFile ini(folder + "/friendinfo.ini");
  ini.WriteInteger("frindinfo", "count", kFriends + 1);
  ini.WriteString("frindinfo", "computerlist", computers);
  ini.WriteString("frindinfo", "userlist", users);
}

// --- The measured processes -----------------------------------------------------------

// A window with nothing in it; with Text, a window that shows that line, which makes
// Qt load its fonts as every window with text does.
int BareWindow(const char* Text) {
  Application->Initialize();
  QWidget window;
  window.resize(714, 443);
  if (Text) (new QLabel(QString::fromUtf8(Text), &window))->move(10, 10);
  window.show();
  WaitExposed(&window);
  std::printf("%f\n", NowMs());
  std::fflush(stdout);
  return 0;
}

int MainWindow(const char* folder) {
  SetFriendFolderForTesting(folder);
  Application->Initialize();
  Application->CreateForm(frmMain);
  frmMain->Show();
  WaitExposed(frmMain->Widget());
  const double shown = NowMs();

  TPowerStringGrid* grid = frmMain->GrdComputerList;
  const double load = BestMs([&] { frmMain->LoadFriends(grid); }, kRuns);
  frmMain->RbtnMuti->SetChecked(true);
  const double selectAll = BestMs([&] { frmMain->popBtn1Click(frmMain->popBtn1); }, kRuns);
  const double rebuild = BestMs([&] { frmMain->UpdateRecipients(grid); }, kRuns);
  std::printf("%f %f %f %f %d\n", shown, load, selectAll, rebuild, grid->RowCount());
  std::fflush(stdout);
  return 0;
}

// --- The runner -------------------------------------------------------------------------

// Runs this program with args and gives the figures it prints, the first of them made
// into the time from the start of the process.
std::vector<double> Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const double started = NowMs();
  const int failed = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  if (failed) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  std::vector<double> figures;
  char* p = text.data();
  for (char* end;; p = end) {
    const double v = std::strtod(p, &end);
    if (end == p) break;
    figures.push_back(v);
  }
  if (!figures.empty()) figures[0] -= started;
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  SetACP(CP_GBK);
  if (argc == 2 && std::strcmp(argv[1], "bare") == 0) return BareWindow(nullptr);
  if (argc == 2 && std::strcmp(argv[1], "text") == 0) return BareWindow("Quillet");
  if (argc == 3 && std::strcmp(argv[1], "main") == 0) return MainWindow(argv[2]);

  std::string folder = (std::filesystem::temp_directory_path() / "quillet-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  WriteFriends(folder);

  double bare = 1e300, text = 1e300, shown = 1e300, load = 1e300, selectAll = 1e300,
         rebuild = 1e300;
  int rows = 0;
  for (int r = 0; r < kRuns; ++r) {
    const std::vector<double> b = Run({argv[0], "bare"});
    const std::vector<double> t = Run({argv[0], "text"});
    const std::vector<double> m = Run({argv[0], "main", folder});
    if (b.size() != 1 || t.size() != 1 || m.size() != 5) {
      std::fprintf(stderr, "a measured process failed\n");
      std::filesystem::remove_all(folder);
      return 1;
    }
    bare = std::min(bare, b[0]);
    text = std::min(text, t[0]);
    shown = std::min(shown, m[0]);
    load = std::min(load, m[1]);
    selectAll = std::min(selectAll, m[2]);
    rebuild = std::min(rebuild, m[3]);
    rows = static_cast<int>(m[4]);
  }
  std::filesystem::remove_all(folder);

  std::printf("window system: %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "offscreen");
  std::printf("%-44s %9.3f ms\n", "bare Qt window shown (a QWidget)", bare);
  std::printf("%-44s %9.3f ms\n", "bare Qt window with one line of text shown", text);
  std::printf(
      "%-44s %9.3f ms  ratio %.2f to the bare window (goal 1.5), %.2f to the one "
      "with text\n",
      "main window with 10,000 friends shown", shown, shown / bare, shown / text);
  std::printf("%-44s %9.3f ms  (goal 20; %d rows)\n", "friend file loaded into the grid", load,
              rows);
  std::printf("%-44s %9.3f ms  (goal 10)\n", "select all on 10,000 rows", selectAll);
  std::printf("%-44s %9.3f ms  (goal 10)\n", "recipient line rebuilt from 10,000 marks", rebuild);
  return 0;
}
