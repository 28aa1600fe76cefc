// FormatFloat('#,##0.00', x), the display mask of a number column, over a million
// values of every size a cell holds; beside it snprintf("%.2f") of the same values,
// which rounds the same way but groups no thousands.
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "sysutils.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename F>
double CallsPerSecond(const std::vector<double>& values, int rounds, F format) {
  std::size_t sink = 0;
  const auto start = Clock::now();
  for (int r = 0; r < rounds; ++r)
    for (double v : values) sink += format(v);
  const double secs = std::chrono::duration<double>(Clock::now() - start).count();
  if (sink == 0) std::puts("");  // keeps the work from being optimised away
  return static_cast<double>(values.size()) * rounds / secs;
}

}  // namespace

int main() {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> scale(0, 9);
  std::vector<double> values(1000000);
  double p10[10] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  for (double& v : values) v = mantissa(rng) * p10[scale(rng)];

  constexpr int kRounds = 3;
  const AnsiString mask = "#,##0.00";
  const double ours = CallsPerSecond(values, kRounds, [&](double v) {
    return FormatFloat(mask, v).size();
  });
  const double peer = CallsPerSecond(values, kRounds, [](double v) {
    char buf[64];
    return static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%.2f", v));
  });
  std::printf("FormatFloat('#,##0.00', x)   %12.0f calls/s   goal >= 2000000: %s\n", ours,
              ours >= 2e6 ? "met" : "NOT met");
  std::printf("snprintf(\"%%.2f\", x), same run %12.0f calls/s\n", peer);
  return 0;
}
