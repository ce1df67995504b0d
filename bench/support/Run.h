#pragma once
// What the benchmark programs share: a stopwatch for the part of each iteration that is
// measured against a baseline, and a main that runs the benchmarks inside a Qt application on
// the offscreen platform and then prints the program's ratios.
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <functional>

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
