// Times the writing of send.bat (WriteSendBatch, all that SendToSelected does before it
// starts the interpreter) for 1,000 and 10,000 recipients and a 1,000-byte message, in
// a temporary folder. Prints milliseconds (best of several runs) and their ratio.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "classes.h"
#include "codepage.h"
#include "send.h"

namespace {

double BestMs(const TStringList& names, const AnsiString& message, int runs) {
  double best = 1e300;
  for (int r = 0; r < runs; ++r) {
    const auto start = std::chrono::steady_clock::now();
    WriteSendBatch(names, message);
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main() {
  SetACP(CP_GBK);
  std::string folder = (std::filesystem::temp_directory_path() / "quillet-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  const auto home = std::filesystem::current_path();
  std::filesystem::current_path(folder);

  // Chinese text with the characters the batch must escape, 1,000 bytes.
  AnsiString message;
  const AnsiString phrase = Utf8ToAnsi("你好, 世界 & <同事> 100% ^_^ (億) ");
  while (message.size() < 1000) message += phrase;
  message.resize(CharBoundaryAtOrBefore(message, 1000));

  double ms[2];
  const int counts[2] = {1000, 10000};
  for (int k = 0; k < 2; ++k) {
    TStringList names;
    for (int i = 0; i < counts[k]; ++i)
      names.Add((i % 10 == 0 ? "PC " : "PC-") + std::to_string(i));  // some to quote
    ms[k] = BestMs(names, message, k == 0 ? 20 : 5);
    std::printf("send.bat for %5d recipients, %zu-byte message: %8.2f ms\n", counts[k],
                message.size(), ms[k]);
  }
  std::printf("ratio 10,000 / 1,000: %.2f\n", ms[1] / ms[0]);

  std::filesystem::current_path(home);
  std::filesystem::remove_all(folder);
  return 0;
}
