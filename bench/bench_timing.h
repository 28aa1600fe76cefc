// Timing for the benchmarks: medians of repeated runs, in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// The median time of Runs calls of Fn; Before, when given, runs untimed ahead of each.
inline double Millis(int Runs, const std::function<void()>& Fn,
                     const std::function<void()>& Before = nullptr) {
  std::vector<double> times;
  for (int i = 0; i < Runs; ++i) {
    if (Before) Before();
    const auto start = std::chrono::steady_clock::now();
    Fn();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    times.push_back(took.count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The medians of A and B, timed in turns so that a busy machine slows both alike.
inline void MillisInTurns(int Runs, const std::function<void()>& A, const std::function<void()>& B,
                          double& MillisA, double& MillisB) {
  std::vector<double> a, b;
  for (int i = 0; i < Runs; ++i) {
    a.push_back(Millis(1, A));
    b.push_back(Millis(1, B));
  }
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  MillisA = a[a.size() / 2];
  MillisB = b[b.size() / 2];
}
