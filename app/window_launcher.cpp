#include "app/window_launcher.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "files/system_port.h"

namespace ortivo {

namespace {

constexpr char WindowProgram[] = "ortivo-window";
// From the folder of the installed `ortivo` to the installed window (CMake's install layout).
constexpr char InstalledWindow[] = ORTIVO_WINDOW_FROM_PROGRAM;
constexpr int StartFailed = 1;

// The folder of the running program, as the system knows it, else as it was started.
std::filesystem::path ProgramFolderOf(const char* argv0) {
  const std::string folder = ProgramFolder();
  if (!folder.empty()) return std::filesystem::path(folder);
  std::error_code error;
  return std::filesystem::absolute(argv0, error).parent_path();
}

}  // namespace

int StartWindow(char* argv[]) {
  const std::filesystem::path folder = ProgramFolderOf(argv[0]);
  std::error_code error;
  std::filesystem::path window = folder / InstalledWindow;
  if (!std::filesystem::is_regular_file(window, error)) window = folder / WindowProgram;
  ReplaceProcess(window.string(), argv);
  std::cerr << "ortivo: не удалось запустить окно программы " << window.string() << ": "
            << std::strerror(errno) << "\n";
  return StartFailed;
}

}  // namespace ortivo
