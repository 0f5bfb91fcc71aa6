#include "app/window_launcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace ortivo {

namespace {

constexpr char WindowProgram[] = "ortivo-window";
// From the folder of the installed `ortivo` to the installed window (CMake's install layout).
constexpr char InstalledWindow[] = ORTIVO_WINDOW_FROM_PROGRAM;
constexpr int StartFailed = 1;

// The folder of the running program, from the kernel's link to it.
std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path();
  return std::filesystem::absolute(argv0, error).parent_path();
}

}  // namespace

int StartWindow(char* argv[]) {
  const std::filesystem::path folder = ProgramFolder(argv[0]);
  std::error_code error;
  std::filesystem::path window = folder / InstalledWindow;
  if (!std::filesystem::is_regular_file(window, error)) window = folder / WindowProgram;
  execv(window.c_str(), argv);
  std::cerr << "ortivo: не удалось запустить окно программы " << window.string() << ": "
            << std::strerror(errno) << "\n";
  return StartFailed;
}

}  // namespace ortivo
