// What a net send costs against a bare `smbclient -M`, both to a real Samba peer: a
// batch of one net send line and one of 20 lines run by the built interpreter `cmd`,
// against as many bare smbclient runs, in alternation, in the same run. Prints the
// medians in milliseconds side by side with their ratio and the goal (<= 1.1).
//
// Needs the network namespace of tests/e2e/run-in-netns.sh (root):
//   tests/e2e/run-in-netns.sh build/bin/bench_netsend [pairs]
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "process.h"
#include "samba_peer.h"
#include "sysutils.h"
#include "test_util.h"

using namespace std::chrono_literals;

namespace {

constexpr double kGoal = 1.1;

// Runs argv with input on its standard input, its output collected and dropped; false
// when it failed.
bool Run(const std::vector<std::string>& argv, const std::string& input) {
  std::string output;
  return RunProgram(argv, input, &output) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* peerAddress = std::getenv("QUILLET_E2E_PEER_ADDR");
  const char* clientAddress = std::getenv("QUILLET_E2E_CLIENT_ADDR");
  const char* prefix = std::getenv("QUILLET_E2E_PREFIX");
  if (!peerAddress || !clientAddress || !prefix) {
    std::printf("bench_netsend: skipped: run it through tests/e2e/run-in-netns.sh\n");
    return 0;
  }
  const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  try {
    SambaPeer peer(peerAddress, clientAddress, std::atoi(prefix));
    peer.Start(90s);
    const std::string cmd = ExtractFilePath(ParamStr(0)) + "cmd";
    const passwd* user = getpwuid(getuid());
    const std::string login = user ? user->pw_name : "nobody";
    const std::string text = "Quillet benchmark message";
    // A bare smbclient as a user would run it, with the same configuration.
    const std::vector<std::string> bare = {"smbclient", "-M", peer.PeerAddress(), "-N",
                                           "-U",        login, "-s", peer.ClientConf()};
    TempDir dir;
    ChangeDir into(dir.Path());
    setenv("QUILLET_ACP", "936", 1);

    std::printf("net send to a real Samba peer, median of %d runs each, ms:\n", pairs);
    int status = 0;
    for (const int lines : {1, 20}) {
      std::string batch = "@echo off\r\n";
      for (int i = 0; i < lines; ++i)
        batch += "net send " + peer.PeerAddress() + " " + text + "\r\n";
      batch += " del .\\send.bat\r\n";
      bool failed = false;
      double a = 0, b = 0;
      MillisInTurns(
          pairs,
          [&] {
            WriteFileBytes(dir.File("send.bat"), batch);
            failed |= !Run({cmd, "/c", ".\\send.bat"}, "");
          },
          [&] {
            for (int i = 0; i < lines; ++i) failed |= !Run(bare, text);
          },
          a, b);
      peer.TakeMessages();
      if (failed) {
        std::printf("  %2d line(s): a run failed\n", lines);
        status = 1;
        continue;
      }
      std::printf("  %2d line(s): cmd %8.1f   %2d x bare smbclient -M %8.1f   ratio %.2f "
                  "(goal <= %.1f)\n",
                  lines, a, lines, b, a / b, kGoal);
    }
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_netsend: %s\n", e.what());
    return 1;
  }
}
