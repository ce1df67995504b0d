#pragma once
// A figure and its floor timed in one benchmark, one after the other in each iteration, so both
// meet the same load of the machine: the iterations' ratios on the thread's CPU clock and on
// the wall clock, reported as their median with min and max; its bound holds for the CPU ratio
// unless the figure says otherwise. Each figure is printed once for
// the reader and once as a "FIGURE" line of tab-separated fields, which bench/run gathers into
// its table.
#include "support/Run.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Figure {
  double bound = 0;  // 0: a figure reported beside the others
  std::string boundReason;  // why the bound is what it is, where that is not plain
  // The bound holds for the wall-clock ratio: a figure whose floor is a wait on the clock (the
  // timed boxes), which the thread spends spinning as long as the machine lets it run.
  bool byWall = false;
  std::vector<double> wall, cpu;
  std::vector<double> subjectMs, floorMs;  // CPU clock

  // One iteration's times in nanoseconds.
  void add(double subjectWall, double floorWall, double subjectCpu, double floorCpu) {
    wall.push_back(subjectWall / floorWall);
    cpu.push_back(subjectCpu / floorCpu);
    subjectMs.push_back(subjectCpu / 1e6);
    floorMs.push_back(floorCpu / 1e6);
  }
};

// The figures of a run in the order first named.
class Figures {
 public:
  // The figure of that name, emptied, with its bound (and why it is that, shown beside it).
  Figure& start(const std::string& name, double bound, const std::string& boundReason = {}) {
    if (!figures_.count(name)) order_.push_back(name);
    Figure& f = figures_[name];
    f = Figure{};
    f.bound = bound;
    f.boundReason = boundReason;
    return f;
  }

  // The figure of that name as it stands, started if it is not yet: for one timed in turns.
  Figure& extend(const std::string& name, double bound) {
    if (auto it = figures_.find(name); it != figures_.end()) return it->second;
    return start(name, bound);
  }

  void report() const {
    for (const std::string& name : order_) {
      const Figure& f = figures_.at(name);
      if (f.wall.empty()) continue;
      const auto [wMin, wMax] = std::minmax_element(f.wall.begin(), f.wall.end());
      const auto [cMin, cMax] = std::minmax_element(f.cpu.begin(), f.cpu.end());
      const double cpu = median(f.cpu);
      const double judged = f.byWall ? median(f.wall) : cpu;
      char bound[64] = "reported";
      if (f.bound > 0)
        std::snprintf(bound, sizeof bound, "bound %.1f on the %s clock, %s", f.bound, f.byWall ? "wall" : "CPU",
                      judged <= f.bound ? "met" : "NOT met");
      std::printf("%s: CPU %.2f (min %.2f, max %.2f; wall %.2f, min %.2f, max %.2f) %s; %.2f ms CPU against %.2f ms\n",
                  name.c_str(), cpu, *cMin, *cMax, median(f.wall), *wMin, *wMax, bound, median(f.subjectMs),
                  median(f.floorMs));
      if (!f.boundReason.empty()) std::printf("  the bound: %s\n", f.boundReason.c_str());
      std::printf("FIGURE\t%s\t%.1f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%zu\t%s\t%s\n", name.c_str(), f.bound, cpu,
                  *cMin, *cMax, median(f.wall), *wMin, *wMax, f.cpu.size(), f.byWall ? "wall" : "CPU",
                  f.boundReason.c_str());
    }
    std::fflush(stdout);
  }

 private:
  std::map<std::string, Figure> figures_;
  std::vector<std::string> order_;
};

// One iteration of `alternate`.
inline void alternateOnce(Figure& out, const std::function<void()>& subject, const std::function<void()>& floor,
                          const std::function<void()>& before) {
  QElapsedTimer t;
  if (before) before();
  double c = cpuNow();
  t.start();
  subject();
  const double subjectWall = static_cast<double>(t.nsecsElapsed());
  const double subjectCpu = cpuNow() - c;
  c = cpuNow();
  t.start();
  floor();
  const double floorWall = static_cast<double>(t.nsecsElapsed());
  const double floorCpu = cpuNow() - c;
  out.add(subjectWall, floorWall, subjectCpu, floorCpu);
}

// Times `subject` and then `floor` in each iteration; `before` runs untimed ahead of both.
inline void alternate(benchmark::State& state, Figure& out, const std::function<void()>& subject,
                      const std::function<void()>& floor, const std::function<void()>& before = {}) {
  for (auto _ : state) alternateOnce(out, subject, floor, before);
  state.counters["CPU ratio"] = median(out.cpu);
}

// The same for that many iterations of a turn (`inTurns`).
inline void alternate(int iterations, Figure& out, const std::function<void()>& subject,
                      const std::function<void()>& floor, const std::function<void()>& before = {}) {
  for (int i = 0; i < iterations; ++i) alternateOnce(out, subject, floor, before);
}

// The times of one action, iteration by iteration, for a figure of two sizes that cannot share
// a program (one registry at a time): paired by iteration afterwards with `pair`.
struct Times {
  std::vector<double> wall, cpu;
};

// One iteration of `timeEach`.
inline void timeOnce(Times& out, const std::function<void()>& action, const std::function<void()>& before) {
  QElapsedTimer t;
  if (before) before();
  const double c = cpuNow();
  t.start();
  action();
  out.wall.push_back(static_cast<double>(t.nsecsElapsed()));
  out.cpu.push_back(cpuNow() - c);
}

inline void timeEach(benchmark::State& state, Times& out, const std::function<void()>& action,
                     const std::function<void()>& before = {}) {
  out = Times{};
  for (auto _ : state) timeOnce(out, action, before);
}

// The same for that many iterations of a turn (`inTurns`).
inline void timeEach(int iterations, Times& out, const std::function<void()>& action,
                     const std::function<void()>& before = {}) {
  out = Times{};
  for (int i = 0; i < iterations; ++i) timeOnce(out, action, before);
}

inline void pair(Figure& f, const Times& subject, const Times& floor) {
  const std::size_t n = std::min(subject.cpu.size(), floor.cpu.size());
  for (std::size_t i = 0; i < n; ++i) f.add(subject.wall[i], floor.wall[i], subject.cpu[i], floor.cpu[i]);
}

// One turn of a figure of two sizes: a program made at its size, `iterations` of the action timed
// into the times, the program gone again.
using Turn = std::function<void(int iterations, Times& out)>;

// A figure of two sizes that cannot share a program, timed in turns: each iteration of `state`
// is a turn of the floor's size and then one of the subject's, `perTurn` iterations each, paired
// within the turn. Timed a size at a time, minutes apart, the two met different states of the
// machine; a pair of turns takes seconds.
inline void inTurns(benchmark::State& state, Figure& fig, int perTurn, const Turn& floor, const Turn& subject) {
  for (auto _ : state) {
    Times base, times;
    floor(perTurn, base);
    subject(perTurn, times);
    pair(fig, times, base);
  }
  state.counters["CPU ratio"] = median(fig.cpu);
}

}  // namespace bench
