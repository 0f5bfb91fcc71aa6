// The command line as a whole process: `ortivo day` against a C program that prints one line (the
// cost of any process at all), `ortivo year` over a leap year into a file, and the peak memory of a
// calendar of 2,000 places by 365 days into a file. The batch of many places is
// bench/batch_bench.cpp.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/goals.h"

extern char** environ;

namespace ortivo {
namespace {

// A command's whole process at most this many times the C program's.
constexpr double MostTimesTheCProgram = 1.4;

// Runs the program to its end with its output into /dev/null; false when it did not end with 0 (or
// with 1 where refused lines are expected). peakKilobytes: the child's peak resident memory.
bool RunProgram(const char* program, std::vector<std::string> arguments,
                long* peakKilobytes = nullptr) {
  arguments.insert(arguments.begin(), program);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  if (peakKilobytes != nullptr) *peakKilobytes = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::filesystem::path BenchFolder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ortivo-cli-bench";
  std::filesystem::create_directories(folder);
  return folder;
}

// The work is in the child process: time the wall clock, not this process's CPU.
void BM_CProgramPrintsOneLine(benchmark::State& state) {
  for (auto _ : state) {
    if (!RunProgram(ORTIVO_PRINT_LINE, {})) state.SkipWithError("print-line failed");
  }
}
BENCHMARK(BM_CProgramPrintsOneLine)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

void BM_ProgramDay(benchmark::State& state) {
  for (auto _ : state) {
    if (!RunProgram(ORTIVO_PROGRAM, {"day", "--date", "15.12.2009", "--lat", "55:45N", "--lon",
                                     "37:37E", "--zone", "3"})) {
      state.SkipWithError("ortivo day failed");
    }
  }
}
BENCHMARK(BM_ProgramDay)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

void BM_ProgramVersion(benchmark::State& state) {
  for (auto _ : state) {
    if (!RunProgram(ORTIVO_PROGRAM, {"--version"})) state.SkipWithError("ortivo --version failed");
  }
}
BENCHMARK(BM_ProgramVersion)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

void BM_ProgramYear366Days(benchmark::State& state) {
  const std::string page = (BenchFolder() / "ortivo.html").string();
  for (auto _ : state) {
    if (!RunProgram(ORTIVO_PROGRAM, {"year", "--date", "1.1.2008", "--lat", "55:45N", "--lon",
                                     "37:37E", "--zone", "3", "-o", page})) {
      state.SkipWithError("ortivo year failed");
    }
  }
  std::filesystem::remove(page);
}
BENCHMARK(BM_ProgramYear366Days)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

// The calendar of 2,000 places by 365 days into a named file (argument 1) and into the standard
// output (0): the peak resident memory of the program, which stays that of one place's year
// however long the output is, since the file is written as the places come.
constexpr int CalendarPlaces = 2000;
constexpr int Meridians = 180;
constexpr int Parallels = 120;  // from 60° S to 59° N
constexpr double HoursPerDegree = 1.0 / 15;
std::string CalendarPlacesFile() {
  const std::string file = (BenchFolder() / "calendar-places.txt").string();
  std::ofstream out(file);
  for (int i = 0; i < CalendarPlaces; ++i) {
    const int latitude = i % Parallels - Parallels / 2;
    const int longitude = i * 7 % Meridians;
    out << "place " << i << ";" << std::abs(latitude) << ":00" << (latitude < 0 ? 'S' : 'N') << ";"
        << longitude << ":00E;" << std::lround(longitude * HoursPerDegree) << "\n";
  }
  return file;
}

void BM_ProgramYearCalendarPeakMemory(benchmark::State& state) {
  const std::string file = CalendarPlacesFile();
  const std::string calendar = (BenchFolder() / "year.ics").string();
  const bool toFile = state.range(0) == 1;
  long peak = 0;
  for (auto _ : state) {
    std::vector<std::string> arguments = {"year",     "--format", "ics", "--date",
                                          "1.1.2009", "--places", file};
    if (toFile) arguments.insert(arguments.end(), {"-o", calendar});
    if (!RunProgram(ORTIVO_PROGRAM, arguments, &peak)) state.SkipWithError("ortivo year failed");
  }
  constexpr double KilobytesInMegabyte = 1024;
  state.counters["peak_rss_MB"] = static_cast<double>(peak) / KilobytesInMegabyte;
  std::filesystem::remove(file);
  std::filesystem::remove(calendar);
}
BENCHMARK(BM_ProgramYearCalendarPeakMemory)
    ->ArgName("to_file")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The console's report, keeping each benchmark's real time per iteration: its median where
// repetitions give one.
class KeptTimes : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace
}  // namespace ortivo

// The benchmarks, then each command against the C program in the same run, with its goal.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ortivo::KeptTimes reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const std::map<std::string, double>& times = reporter.times;
  ortivo::PrintLoad();
  ortivo::MissedGoals missed;
  const auto reference = times.find("BM_CProgramPrintsOneLine");
  for (const auto& [name, figure] : {std::pair{"BM_ProgramDay", "ortivo day"},
                                     std::pair{"BM_ProgramVersion", "ortivo --version"}}) {
    const auto time = times.find(name);
    if (reference == times.end() || time == times.end()) continue;
    ortivo::CheckAtMost(missed, std::string(figure) + " / a C program that prints a line",
                        time->second / reference->second, ortivo::MostTimesTheCProgram, "x");
  }
  return ortivo::ReportMissed(missed);
}
