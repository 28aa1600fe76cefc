// Sends that follow each other closely, and instances that send from one folder at the
// same time: every message must go out exactly once, to its own recipient. Runs the
// real send (SendToSelected: send.bat, WinExec, the built interpreter `cmd`) against a
// stand-in smbclient that records each message (this program, called by that name).
// Prints lost, doubled and misaddressed messages beside the goal of 0.
//
// Usage: bench_send_concurrency [rounds] [sends per instance]  (10,000 and 300)
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "codepage.h"
#include "send.h"
#include "sysutils.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWorkers = 4;  // folders sending at once in the first test
constexpr auto kArrivalLimit = std::chrono::seconds(120);

// smbclient --message=NAME ...: records NAME and the text in a file of its own.
int StandInSmbclient(int argc, char** argv) {
  std::string name;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--message=", 10) == 0) name = argv[i] + 10;
  const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  const char* folder = std::getenv("QUILLET_STRESS_RECORDS");
  if (!folder) return 1;
  std::string path = std::string(folder) + "/.m-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) return 1;
  const std::string record = name + "\n" + text;
  const bool ok = write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
  close(fd);
  // Renamed into place whole, so that the count never reads half a record.
  const std::string done = std::string(folder) + "/m" + path.substr(path.size() - 7);
  return ok && rename(path.c_str(), done.c_str()) == 0 ? 0 : 1;
}

class TValues : public TSendValues {
 public:
  TValues(AnsiString recipient, AnsiString text) : FRecipient(recipient), FText(text) {}
  AnsiString RecipientLine() override { return FRecipient; }
  AnsiString MessageText() override { return FText; }
  void SetStatusText(const AnsiString&) override {}

 private:
  AnsiString FRecipient, FText;
};

// Sends text to recipient from the current folder; false when the send raised.
bool Send(const std::string& recipient, const std::string& text) {
  TValues values(recipient, text);
  try {
    SendToSelected(values);
    return true;
  } catch (const Exception& e) {
    std::fprintf(stderr, "send failed: %s\n", e.Message().c_str());
    return false;
  }
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Runs body(k) in kids child processes, each in folder(k); returns when all have ended.
template <class Body>
int InChildren(int kids, const std::function<std::string(int)>& folder, Body body) {
  std::vector<pid_t> pids;
  for (int k = 0; k < kids; ++k) {
    const pid_t pid = fork();
    if (pid == 0) {
      fs::current_path(folder(k));
      _exit(body(k));
    }
    pids.push_back(pid);
  }
  int failed = 0;
  for (pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  return failed;
}

struct TCount {
  long lost = 0, doubled = 0, misaddressed = 0, strays = 0;
};

// Waits until every expected message came and the batches are gone (or the limit), then
// compares what arrived with what was sent: text -> recipient.
TCount Collect(const std::string& records, const std::map<std::string, std::string>& sent,
               const std::vector<std::string>& folders) {
  const auto deadline = Clock::now() + kArrivalLimit;
  auto arrivedCount = [&] {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(records))
      if (e.path().filename().string()[0] == 'm') ++n;
    return n;
  };
  auto batchesGone = [&] {
    for (const std::string& f : folders)
      if (fs::exists(f + "/send.bat")) return false;
    return true;
  };
  while (Clock::now() < deadline && !(arrivedCount() >= sent.size() && batchesGone())) SleepMs(50);
  SleepMs(500);  // a late double would show here
  std::map<std::string, int> seen;
  TCount c;
  for (const auto& e : fs::directory_iterator(records)) {
    if (e.path().filename().string()[0] != 'm') continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::string record{std::istreambuf_iterator<char>(in), {}};
    const std::size_t nl = record.find('\n');
    const std::string name = record.substr(0, nl), text = record.substr(nl + 1);
    const auto it = sent.find(text);
    if (it == sent.end()) {
      ++c.strays;
      continue;
    }
    if (it->second != name) ++c.misaddressed;
    ++seen[text];
  }
  for (const auto& [text, name] : sent) {
    const int n = seen.count(text) ? seen[text] : 0;
    if (n == 0) ++c.lost;
    if (n > 1) c.doubled += n - 1;
  }
  return c;
}

void Report(const char* what, std::size_t messages, double seconds, const TCount& c) {
  std::printf("%s: %zu messages in %.1f s: lost %ld, doubled %ld, misaddressed %ld, "
              "unknown %ld (goal: 0 lost, 0 doubled)\n",
              what, messages, seconds, c.lost, c.doubled, c.misaddressed, c.strays);
}

}  // namespace

int main(int argc, char** argv) {
  if (fs::path(argv[0]).filename() == "smbclient") return StandInSmbclient(argc, argv);
  if (fs::path(argv[0]).filename() == "testparm") {
    // As the configuration below says: asked for one parameter, its value; else the
    // list of what differs from Samba's defaults.
    for (int i = 1; i < argc; ++i)
      if (std::strncmp(argv[i], "--parameter-name", 16) == 0) return std::puts("CP936") < 0;
    std::printf("[global]\n\tdos charset = CP936\n");
    return 0;
  }
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int perInstance = argc > 2 ? std::atoi(argv[2]) : 300;
  SetACP(CP_GBK);

  std::string root = (fs::temp_directory_path() / "quillet-stress-XXXXXX").string();
  if (!mkdtemp(root.data())) return 1;
  const std::string self = fs::canonical("/proc/self/exe");
  fs::create_directories(root + "/bin");
  fs::create_directories(root + "/home/.smb");
  for (const char* tool : {"smbclient", "testparm"}) fs::create_symlink(self, root + "/bin/" + tool);
  std::ofstream(root + "/home/.smb/smb.conf") << "[global]\ndos charset = CP936\n";
  setenv("PATH", (root + "/bin:" + std::getenv("PATH")).c_str(), 1);
  setenv("HOME", (root + "/home").c_str(), 1);
  // The interpreter beside this program, as beside the messenger.
  if (!fs::exists(ExtractFilePath(ParamStr(0)) + "cmd")) {
    std::fprintf(stderr, "no cmd beside %s\n", ParamStr(0).c_str());
    return 1;
  }
  int status = 0;

  // Two sends 0 to 8 ms apart, round after round, in kWorkers folders at once.
  {
    const std::string records = root + "/records1";
    fs::create_directories(records);
    setenv("QUILLET_STRESS_RECORDS", records.c_str(), 1);
    std::vector<std::string> folders;
    std::map<std::string, std::string> sent;
    for (int k = 0; k < kWorkers; ++k) {
      folders.push_back(root + "/w" + std::to_string(k));
      fs::create_directories(folders.back());
      for (int r = k; r < rounds; r += kWorkers)
        for (const char* which : {"a", "b"})
          sent[Format("round %d %s", r, which)] = Format("PC%s%d", which, r);
    }
    const auto start = Clock::now();
    const int failed = InChildren(kWorkers, [&](int k) { return folders[k]; }, [&](int k) {
      std::mt19937 random(k);
      int bad = 0;
      for (int r = k; r < rounds; r += kWorkers) {
        bad += !Send(Format("PCa%d", r), Format("round %d a", r));
        SleepMs(static_cast<int>(random() % 9));
        bad += !Send(Format("PCb%d", r), Format("round %d b", r));
      }
      return bad ? 1 : 0;
    });
    const TCount c = Collect(records, sent, folders);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Report(Format("%d rounds of two sends 0-8 ms apart", rounds).c_str(), sent.size(),
           seconds, c);
    if (failed || c.lost || c.doubled || c.misaddressed || c.strays) status = 1;
  }

  // Two instances sending from one folder at the same time.
  {
    const std::string records = root + "/records2";
    const std::string folder = root + "/shared";
    fs::create_directories(records);
    fs::create_directories(folder);
    setenv("QUILLET_STRESS_RECORDS", records.c_str(), 1);
    std::map<std::string, std::string> sent;
    for (int k = 0; k < 2; ++k)
      for (int i = 0; i < perInstance; ++i)
        sent[Format("instance %d send %d", k, i)] = Format("PC%d-%d", k, i);
    const auto start = Clock::now();
    const int failed = InChildren(2, [&](int) { return folder; }, [&](int k) {
      std::mt19937 random(100 + k);
      int bad = 0;
      for (int i = 0; i < perInstance; ++i) {
        bad += !Send(Format("PC%d-%d", k, i), Format("instance %d send %d", k, i));
        SleepMs(static_cast<int>(random() % 9));
      }
      return bad ? 1 : 0;
    });
    const TCount c = Collect(records, sent, {folder});
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Report(Format("2 instances x %d sends in one folder", perInstance).c_str(), sent.size(),
           seconds, c);
    if (failed || c.lost || c.doubled || c.misaddressed || c.strays) status = 1;
  }

  fs::remove_all(root);
  return status;
}
