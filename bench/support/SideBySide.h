#pragma once
// A figure and its floor timed in one benchmark, one after the other in each iteration, so both
// meet the same load of the machine: the iterations' ratios on the wall clock and on the
// thread's CPU clock, reported as their median with min and max.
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
  double goal = 0;  // 0: a figure reported beside the others
  std::vector<double> wall, cpu;
  std::vector<double> subjectMs, floorMs;  // wall clock

  // One iteration's times in nanoseconds.
  void add(double subjectWall, double floorWall, double subjectCpu, double floorCpu) {
    wall.push_back(subjectWall / floorWall);
    cpu.push_back(subjectCpu / floorCpu);
    subjectMs.push_back(subjectWall / 1e6);
    floorMs.push_back(floorWall / 1e6);
  }
};

// The figures of a run in the order first named.
class Figures {
 public:
  // The figure of that name, emptied, with its goal.
  Figure& start(const std::string& name, double goal) {
    if (!figures_.count(name)) order_.push_back(name);
    Figure& f = figures_[name];
    f = Figure{};
    f.goal = goal;
    return f;
  }

  void report() const {
    for (const std::string& name : order_) {
      const Figure& f = figures_.at(name);
      if (f.wall.empty()) continue;
      const auto [wMin, wMax] = std::minmax_element(f.wall.begin(), f.wall.end());
      const auto [cMin, cMax] = std::minmax_element(f.cpu.begin(), f.cpu.end());
      char goal[32] = "reported";
      if (f.goal > 0) std::snprintf(goal, sizeof goal, "goal within %.1f", f.goal);
      std::printf("%s: %.2f (min %.2f, max %.2f; CPU %.2f, min %.2f, max %.2f) %s; %.1f ms against %.1f ms\n",
                  name.c_str(), median(f.wall), *wMin, *wMax, median(f.cpu), *cMin, *cMax, goal,
                  median(f.subjectMs), median(f.floorMs));
    }
  }

 private:
  std::map<std::string, Figure> figures_;
  std::vector<std::string> order_;
};

// Times `subject` and then `floor` in each iteration; `before` runs untimed ahead of both.
inline void alternate(benchmark::State& state, Figure& out, const std::function<void()>& subject,
                      const std::function<void()>& floor, const std::function<void()>& before = {}) {
  QElapsedTimer t;
  for (auto _ : state) {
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
  state.counters["ratio"] = median(out.wall);
}

}  // namespace bench
