// A benchmark's figures against their goals: each printed beside its goal, and each missed goal
// once more after all of them on a line of its own, "MISSED: ...", with an exit status that fails
// `make bench` once every benchmark has run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace ortivo {

struct MissedGoals {
  std::vector<std::string> lines;
};

// The machine's load, which other work on its cores raises and the figures with it.
inline void PrintLoad() {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) > 0) {
    std::printf("load average %.2f %.2f %.2f on %u cores\n", load[0], load[1], load[2],
                std::thread::hardware_concurrency());
  }
}

// Prints "  figure value unit, goal at most (or at least) goal unit", and keeps it when it misses.
inline void CheckGoal(MissedGoals& missed, const std::string& figure, double value, double goal,
                      const char* unit, bool atMost) {
  char line[256];
  std::snprintf(line, sizeof line, "%s %.2f %s, goal %s %.2f %s", figure.c_str(), value, unit,
                atMost ? "at most" : "at least", goal, unit);
  std::printf("  %s\n", line);
  if (!(atMost ? value <= goal : value >= goal)) missed.lines.emplace_back(line);
}
inline void CheckAtMost(MissedGoals& missed, const std::string& figure, double value, double goal,
                        const char* unit) {
  CheckGoal(missed, figure, value, goal, unit, true);
}
inline void CheckAtLeast(MissedGoals& missed, const std::string& figure, double value, double goal,
                         const char* unit) {
  CheckGoal(missed, figure, value, goal, unit, false);
}

// Prints the missed goals; the status of the benchmark's process.
inline int ReportMissed(const MissedGoals& missed) {
  for (const std::string& line : missed.lines) std::printf("MISSED: %s\n", line.c_str());
  return missed.lines.empty() ? 0 : 1;
}

}  // namespace ortivo
