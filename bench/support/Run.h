#pragma once
// What the benchmark programs share: the thread's CPU clock, the median, running the events to
// idle, showing a window until the display has drawn it, and a main that runs the benchmarks
// inside a Qt application and then prints the program's figures. A program whose figures draw
// runs on the X display bench/run starts (xcb); one with nothing drawn runs offscreen.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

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

// Runs the posted events and what they post in turn (paints included) until there is nothing
// left to do.
inline void toIdle() {
  QCoreApplication::sendPostedEvents();
  auto* loop = QAbstractEventDispatcher::instance();
  for (int round = 0; round < 100 && loop && loop->processEvents(QEventLoop::AllEvents); ++round)
    QCoreApplication::sendPostedEvents();
}

// Runs the events, sleeping while there are none, until `done` holds or `limitMs` have gone;
// then to idle. A timer wakes the wait up now and then, so a wait never spins.
inline bool waitUntil(const std::function<bool()>& done, int limitMs = 10000) {
  QTimer wake;
  wake.start(5);
  QElapsedTimer t;
  t.start();
  auto* loop = QAbstractEventDispatcher::instance();
  while (!done() && t.elapsed() < limitMs && loop) {
    loop->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents();
  }
  wake.stop();
  toIdle();
  return done();
}

// Runs the events until the window of `w` is on the display, then to idle: what is measured
// after it is drawn as the user sees it.
inline void untilShown(QWidget* w) {
  if (!w) return;
  QWidget* top = w->window();
  waitUntil([top] { return top->isVisible() && top->windowHandle() && top->windowHandle()->isExposed(); });
}

// Whether the program's figures draw: then it runs on the display, else offscreen.
enum class Drawn { No, Yes };

inline void choosePlatform(Drawn drawn) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;  // as the caller asks
  if (drawn == Drawn::No) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fputs("no DISPLAY: the figures that draw run offscreen (bench/run starts a display)\n", stderr);
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
}

inline int runWithQt(int argc, char** argv, const std::function<void()>& report, Drawn drawn = Drawn::Yes) {
  choosePlatform(drawn);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  report();
  return 0;
}

}  // namespace bench
