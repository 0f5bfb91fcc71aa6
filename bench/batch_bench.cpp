// A batch of 1,000 places by 365 days as JSON Lines in one process, per place-day against the
// engine alone in the same run, and on several cores against as many one-core runs at once (what
// the machine itself gives that many): each figure beside its reference and its goal, and a plain
// word where a figure misses it (the status is then 1). The machine's load is printed first: other
// work on the cores lowers both speed-ups.
//
//   batch-bench [ROUNDS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/goals.h"
#include "engine/day_kind.h"
#include "input/observer_reading.h"

extern char** environ;

namespace ortivo {
namespace {

constexpr int BatchPlaces = 1000;
constexpr int BatchDays = 365;
constexpr double PlaceDays = double{BatchPlaces} * BatchDays;
constexpr double MostTimesTheEngine = 3;  // the goal of one core
// The goal of N cores: at least this share of the speed-up the machine gives N one-core runs at
// once (the cores other work leaves, and what they share, count alike for both).
constexpr double LeastShareOfMachine = 0.8;
// The memory of a file ten times as long stays within this much of the short one's.
constexpr double MostMemoryGrowth = 1.25;
constexpr int FileGrowth = 10;

using Clock = std::chrono::steady_clock;

// A thousand places between the polar circles, each in its longitude's zone.
struct Place {
  int latitude, latitudeMinutes, longitude, longitudeMinutes;
  bool south, west;
  int zone;
};
std::vector<Place> BatchPlaceList() {
  std::mt19937 random(2009);
  std::vector<Place> places;
  for (int i = 0; i < BatchPlaces; ++i) {
    Place p{static_cast<int>(random() % 66),
            static_cast<int>(random() % 60),
            static_cast<int>(random() % 180),
            static_cast<int>(random() % 60),
            random() % 2 == 0,
            random() % 2 == 0,
            0};
    p.zone = static_cast<int>((p.longitude + 7.5) / 15) * (p.west ? -1 : 1);
    places.push_back(p);
  }
  return places;
}

// The places file, its places written `copies` times.
std::string PlacesFile(const std::vector<Place>& places, int copies) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "ortivo-batch-bench";
  std::filesystem::create_directories(folder);
  const std::string file = (folder / ("places-" + std::to_string(copies) + ".txt")).string();
  std::ofstream out(file);
  int n = 0;
  for (int copy = 0; copy < copies; ++copy) {
    for (const Place& p : places) {
      out << "place " << ++n << ";" << p.latitude << ":" << p.latitudeMinutes
          << (p.south ? 'S' : 'N') << ";" << p.longitude << ":" << p.longitudeMinutes
          << (p.west ? 'W' : 'E') << ";" << p.zone << "\n";
    }
  }
  return file;
}

// The engine alone on the same place-days: the validation of the field texts and ComputeDay.
double EngineSeconds(const std::vector<Place>& places) {
  const Clock::time_point start = Clock::now();
  for (const Place& p : places) {
    FieldTexts texts{"1",
                     "1",
                     "2009",
                     std::to_string(p.latitude),
                     std::to_string(p.longitude),
                     std::to_string(p.zone),
                     std::to_string(p.latitudeMinutes),
                     std::to_string(p.longitudeMinutes),
                     p.south ? "S" : "N",
                     p.west ? "W" : "E",
                     "",
                     "-6"};
    const ObserverReading reading = ReadObserverInput(texts);
    if (!reading.input) continue;
    DayNumbers numbers = reading.numbers;
    for (int day = 0; day < BatchDays; ++day) {
      const DayEvents events = ComputeDay(*reading.input, numbers);
      asm volatile("" : : "r"(&events) : "memory");  // the result is used
      numbers = DayNumbersOfJulianNoon(
          numbers.isLeap, static_cast<std::int16_t>(numbers.dayOfYear + 1), numbers.julianNoon + 1);
    }
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Run {
  double seconds = 0;
  long residentKb = 0;
};

// The batch as a whole process on `jobs` cores, `copies` such processes at once (the machine's own
// share of work among its cores, the reference of a speed-up), their output into /dev/null; the
// time until the last ends, none when one failed.
std::optional<Run> BatchRun(const std::string& file, int jobs, int copies = 1) {
  std::vector<std::string> arguments = {ORTIVO_PROGRAM,
                                        "day",
                                        "--places",
                                        file,
                                        "--from",
                                        "1.1.2009",
                                        "--days",
                                        std::to_string(BatchDays),
                                        "--json",
                                        "--jobs",
                                        std::to_string(jobs)};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  std::vector<pid_t> children;
  for (int i = 0; i < copies; ++i) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      children.push_back(pid);
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  bool ended = children.size() == static_cast<std::size_t>(copies);
  long residentKb = 0;
  for (const pid_t pid : children) {
    int status = 0;
    rusage usage{};
    ended &= wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    residentKb = std::max(residentKb, usage.ru_maxrss);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!ended) return std::nullopt;
  return Run{seconds, residentKb};
}

// The fastest of the rounds, with the memory of the last.
std::optional<Run> BestRun(const std::string& file, int jobs, int rounds, int copies = 1) {
  std::optional<Run> best;
  for (int i = 0; i < rounds; ++i) {
    const std::optional<Run> run = BatchRun(file, jobs, copies);
    if (!run) return std::nullopt;
    if (!best || run->seconds < best->seconds) best = Run{run->seconds, run->residentKb};
  }
  return best;
}

int Bench(int rounds) {
  PrintLoad();
  const std::vector<Place> places = BatchPlaceList();
  const std::string file = PlacesFile(places, 1);
  double engine = EngineSeconds(places);
  for (int i = 1; i < rounds; ++i) engine = std::min(engine, EngineSeconds(places));
  const double engineMicros = engine / PlaceDays * 1e6;
  std::printf("engine alone: %.3f µs per place-day\n", engineMicros);

  MissedGoals missed;
  const std::optional<Run> one = BestRun(file, 1, rounds);
  if (!one) {
    std::printf("ortivo day --places failed\n");
    return 1;
  }
  const double oneMicros = one->seconds / PlaceDays * 1e6;
  std::printf("one core: %.3f µs per place-day\n", oneMicros);
  CheckAtMost(missed, "one core against the engine alone:", oneMicros / engineMicros,
              MostTimesTheEngine, "x");

  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  std::vector<int> jobs = {2, 4, cores};
  jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [&](int n) { return n > cores; }),
             jobs.end());
  jobs.erase(std::unique(jobs.begin(), jobs.end()), jobs.end());
  std::optional<Run> all;
  for (const int n : jobs) {
    const std::optional<Run> run = BestRun(file, n, rounds);
    // The machine's own speed-up of n: n one-core runs at once against one alone.
    const std::optional<Run> apart = BestRun(file, 1, rounds, n);
    if (!run || !apart) {
      std::printf("ortivo day --places --jobs %d failed\n", n);
      return 1;
    }
    if (n == cores) all = run;
    const double speedUp = one->seconds / run->seconds;
    const double machine = n * one->seconds / apart->seconds;
    std::printf("--jobs %d: %.2fx one core; %d one-core runs at once: %.2fx\n", n, speedUp, n,
                machine);
    CheckAtLeast(
        missed,
        "--jobs " + std::to_string(n) + " against " + std::to_string(n) + " one-core runs at once:",
        speedUp / machine, LeastShareOfMachine, "x");
  }

  // The memory of every core's window, for the file and for one ten times as long.
  const std::string longFile = PlacesFile(places, FileGrowth);
  const std::optional<Run> longRun = BatchRun(longFile, cores);
  std::filesystem::remove(longFile);
  std::filesystem::remove(file);
  if (!all || !longRun) return 1;
  const double growth = static_cast<double>(longRun->residentKb) / all->residentKb;
  std::printf("memory on %d cores: %ld kB for %d places, %ld kB for %d\n", cores, all->residentKb,
              BatchPlaces, longRun->residentKb, BatchPlaces * FileGrowth);
  CheckAtMost(missed, "memory of 10 times the places against 1,000:", growth, MostMemoryGrowth,
              "x");
  return ReportMissed(missed);
}

}  // namespace
}  // namespace ortivo

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  return ortivo::Bench(rounds);
}
