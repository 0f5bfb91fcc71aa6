// A benchmark's figures against their goals: each printed beside its goal, and each missed goal
// once more after all of them on a line of its own, "MISSED: ...", with an exit status that fails
// `make bench` once every benchmark has run.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace ortivo {

struct MissedGoals {
  std::vector<std::string> lines;
};

// Prints "  figure  value unit  (goal: at most goal unit)", and keeps it when it misses.
inline void CheckAtMost(MissedGoals& missed, const std::string& figure, double value, double goal,
                        const char* unit) {
  char line[256];
  std::snprintf(line, sizeof line, "%s %.2f %s, goal at most %.2f %s", figure.c_str(), value, unit,
                goal, unit);
  std::printf("  %s\n", line);
  if (!(value <= goal)) missed.lines.emplace_back(line);
}

// Prints the missed goals; the status of the benchmark's process.
inline int ReportMissed(const MissedGoals& missed) {
  for (const std::string& line : missed.lines) std::printf("MISSED: %s\n", line.c_str());
  return missed.lines.empty() ? 0 : 1;
}

}  // namespace ortivo
