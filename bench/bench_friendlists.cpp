// Times the friend file's building blocks: comma text of 1,000 and 10,000 items
// written and read, and a profile file writing and reading those lists. Prints
// milliseconds (best of several runs) and how they grow from 1,000 to 10,000.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "classes.h"
#include "codepage.h"
#include "inifiles.h"

namespace {

// The fastest run is kept, as the one least disturbed by other load. Anything f constructs or
// destroys is timed with it.
double BestMs(const std::function<void()>& f, int runs) {
  double best = 1e300;
  for (int r = 0; r < runs; ++r) {
    const auto start = std::chrono::steady_clock::now();
    f();
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

// The ratio shows the growth: ten times the items at ten times the time prints 10.00, while
// quadratic work would come near 100.
void Report(const char* what, double small, double large) {
  std::printf("%-34s %8.3f ms (1,000)  %8.3f ms (10,000)  ratio %.2f\n", what, small, large,
              large / small);
}

}  // namespace

int main() {
  // Set before the names are converted from UTF-8, so that they are GBK text.
  SetACP(CP_GBK);
  std::string folder =
      (std::filesystem::temp_directory_path() / "quillet-bench-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so the file path can only be built afterwards.
  if (!mkdtemp(folder.data())) return 1;
  const std::string file = folder + "/friendinfo.ini";

  double write[2], read[2], iniWrite[2], iniRead[2];
  const int counts[2] = {1000, 10000};
  for (int k = 0; k < 2; ++k) {
    TStringList names;
    names.Add(" ");
    // Starts at 1 because the blank first item already counts, giving exactly 1,000 or 10,000.
    // Every seventh name contains a space.
    for (int i = 1; i < counts[k]; ++i)
      names.Add(i % 7 == 0 ? Utf8ToAnsi("张 三") + std::to_string(i)
                           : Utf8ToAnsi("计算机-") + std::to_string(i));
    AnsiString text;
    // The text left by the last run is the input for the three timings below.
    write[k] = BestMs([&] { text = names.CommaText(); }, 20);
    read[k] = BestMs([&] { TStringList back; back.SetCommaText(text); }, 20);
    iniWrite[k] = BestMs(
        [&] {
          TIniFile ini(file);
          ini.WriteInteger("frindinfo", "count", names.Count());
          ini.WriteString("frindinfo", "computerlist", text);
          ini.WriteString("frindinfo", "userlist", text);
        },
        10);
    iniRead[k] = BestMs(
        [&] {
          // Reads the file the write timing has just left, so the two must stay in this order.
          TIniFile ini(file);
          ini.ReadInteger("frindinfo", "count", 2);
          ini.ReadString("frindinfo", "computerlist", "");
          ini.ReadString("frindinfo", "userlist", "");
        },
        20);
  }
  Report("comma text written", write[0], write[1]);
  Report("comma text read", read[0], read[1]);
  Report("friend file written (3 keys)", iniWrite[0], iniWrite[1]);
  Report("friend file read (3 keys)", iniRead[0], iniRead[1]);
  std::filesystem::remove_all(folder);
  return 0;
}
