// The command line as a whole process: `ortivo day` against a C program that prints one line (the
// cost of any process at all) and `ortivo year` over a leap year into a file. The batch of many
// places is bench/batch_bench.cpp.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace ortivo {
namespace {

// Runs the program to its end with its output into /dev/null; false when it did not end with 0 (or
// with 1 where refused lines are expected).
bool RunProgram(const char* program, std::vector<std::string> arguments) {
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
  if (waitpid(pid, &status, 0) != pid) return false;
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

}  // namespace
}  // namespace ortivo
