// Kills a process that saves 10,000-friend grids in a loop with SIGKILL, at random
// moments, and looks at the friend file after each kill: it must hold wholly the save
// that finished last (old) or wholly the one under way (new), never the keys of two
// saves (mixed) nor anything else (broken). Then a save runs to its end, after which
// no temporary file may be left beside the friend file.
// Usage: stress_friendsave [kills]   (250 when not given; at least 200 for the goal)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "forms.h"
#include "inifiles.h"
#include "main.h"

namespace {

constexpr int kFriends = 10000;

// Save v holds a few rows fewer or more than its neighbours, so that a count of one
// save beside the lists of another shows.
int RowsOf(int v) { return kFriends + 1 - v % 3; }
std::string ComputerOf(int v, int r) { return r == 0 ? " " : "pc" + std::to_string(r) + "-" + std::to_string(v); }
std::string UserOf(int v, int r) {
  if (r == 0) return " ";
  return (r % 7 ? "user" : "Tom Lee ") + std::to_string(r) + "-" + std::to_string(v);
}

// Which save a list comes from, or -1 when it is no save's whole list.
int SaveOfList(const std::vector<AnsiString>& items, std::string (*cell)(int, int)) {
  if (items.size() < 2) return -1;
  const std::string& first = items[1];
  const std::size_t dash = first.rfind('-');
  if (dash == std::string::npos) return -1;
  const int v = std::atoi(first.c_str() + dash + 1);
  if (static_cast<int>(items.size()) != RowsOf(v)) return -1;
  for (int r = 0; r < RowsOf(v); ++r)
    if (items[static_cast<std::size_t>(r)] != cell(v, r)) return -1;
  return v;
}

enum Verdict { kOld, kNew, kMixed, kBroken };

Verdict Judge(const std::string& file, int oldSave, int newSave) {
  const TMemIniFile ini(file);
  const int count = ini.ReadInteger("frindinfo", "count", -1);
  const int vc = SaveOfList(SplitCommaText(ini.ReadString("frindinfo", "computerlist", "")), ComputerOf);
  const int vu = SaveOfList(SplitCommaText(ini.ReadString("frindinfo", "userlist", "")), UserOf);
  if (count < 0 || vc < 0 || vu < 0) return kBroken;
  if (vc != vu || RowsOf(vc) != count) return kMixed;
  if (vc == oldSave) return kOld;
  if (vc == newSave) return kNew;
  return kBroken;
}

int TempFiles(const std::string& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().rfind(".friendinfo.ini.", 0) == 0) ++n;
  return n;
}

// The saving process: saves first, first + 1, ... until it is killed (or, with once,
// saves first alone and ends). It writes each save's number to the pipe before it
// starts that save.
[[noreturn]] void Saver(const std::string& folder, int first, bool once, int pipeOut) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;  // Qt's notices
  Application->Initialize();
  SetFriendFolderForTesting(folder);
  TfrmMain* w = NewForm<TfrmMain>(nullptr);
  TPowerStringGrid* grid = w->GrdComputerList;
  for (int v = first;; ++v) {
    grid->SetRowCount(RowsOf(v));
    for (int r = 0; r < RowsOf(v); ++r) {
      grid->SetCells(1, r, ComputerOf(v, r));
      grid->SetCells(2, r, UserOf(v, r));
    }
    if (write(pipeOut, &v, sizeof v) != sizeof v) _exit(2);
    w->SaveFriends(grid);
    if (once) _exit(0);
  }
}

pid_t StartSaver(const std::string& folder, int first, bool once, int& pipeIn) {
  int fds[2];
  if (pipe(fds) != 0) std::exit(1);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    Saver(folder, first, once, fds[1]);
  }
  close(fds[1]);
  pipeIn = fds[0];
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 250;
  std::string folder =
      (std::filesystem::temp_directory_path() / "quillet-stress-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  const std::string file = folder + "/friendinfo.ini";

  // Save 0, written whole before any saving process runs.
  {
    TMemIniFile ini(file);
    std::vector<AnsiString> computers, users;
    for (int r = 0; r < RowsOf(0); ++r) {
      computers.push_back(ComputerOf(0, r));
      users.push_back(UserOf(0, r));
    }
    ini.WriteInteger("frindinfo", "count", RowsOf(0));
    ini.WriteString("frindinfo", "computerlist", JoinCommaText(computers));
    ini.WriteString("frindinfo", "userlist", JoinCommaText(users));
    ini.UpdateFile();
  }

  std::mt19937 random(20261230);
  int counts[4] = {0, 0, 0, 0};
  int orphaned = 0;
  int last = 0;  // the last save that finished
  for (int k = 0; k < kills; ++k) {
    int in = -1;
    const pid_t pid = StartSaver(folder, last + 1, false, in);
    int started = -1;
    // The first save under way; then a moment within the next few saves.
    if (read(in, &started, sizeof started) != sizeof started) return 1;
    usleep(std::uniform_int_distribution<int>(0, 60000)(random));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    for (int v; read(in, &v, sizeof v) == sizeof v;) started = v;
    close(in);
    const Verdict verdict = Judge(file, started - 1, started);
    ++counts[verdict];
    if (verdict == kNew) last = started;
    else if (verdict == kOld) last = started - 1;
    else last = started;  // go on from a save number not used yet
    orphaned += TempFiles(folder);
  }

  // A save that runs to its end removes what the kills left.
  int in = -1;
  const pid_t pid = StartSaver(folder, last + 1, true, in);
  int status = 0;
  waitpid(pid, &status, 0);
  close(in);
  const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                        Judge(file, last + 1, last + 1) == kOld;
  const int left = TempFiles(folder);

  std::printf("friend file saves of %d friends killed: %d\n", kFriends, kills);
  std::printf("  old %d  new %d  mixed %d  broken %d\n", counts[kOld], counts[kNew],
              counts[kMixed], counts[kBroken]);
  std::printf("  temporary files found right after a kill: %d (the next save removes them)\n",
              orphaned);
  std::printf("  after a save that ran to its end: %s, temporary files left %d\n",
              finished ? "file whole" : "FILE NOT WHOLE", left);
  std::printf("  goal: mixed 0, broken 0, left 0 over at least 200 kills\n");
  std::filesystem::remove_all(folder);
  const bool met = counts[kMixed] == 0 && counts[kBroken] == 0 && left == 0 && finished;
  return met ? 0 : 1;
}
