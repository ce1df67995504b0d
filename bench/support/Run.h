#pragma once
// What the benchmark programs share: a stopwatch for the part of each iteration that is
// measured against a baseline, and a main that runs the benchmarks inside a Qt application on
// the offscreen platform and then prints the program's ratios.
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

class Stopwatch {
 public:
  void start() { t_.start(); }
  void stop() { ns_ += static_cast<double>(t_.nsecsElapsed()); }
  // Nanoseconds per iteration of the state's run.
  double mean(const benchmark::State& state) const { return ns_ / static_cast<double>(state.iterations()); }

 private:
  QElapsedTimer t_;
  double ns_ = 0;
};

// Nanoseconds of CPU time this thread has used: a measure that other programs' turns on the
// machine do not enter.
inline double cpuNow() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

inline int runWithQt(int argc, char** argv, const std::function<void()>& report) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  report();
  return 0;
}

}  // namespace bench
