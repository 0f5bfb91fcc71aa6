// The program the user types, which loads no Qt library: with a command the command line; without
// one it becomes the window's program (ortivo-window), which it starts in its own place.
#include "app/window_launcher.h"
#include "cli/command_line_main.h"
#include "files/system_port.h"

int main(int argc, char* argv[]) {
  // A file-size limit fails a write like a full disk, and the program says so.
  ortivo::IgnoreFileSizeSignal();
  ortivo::UseUtf8StandardStreams();
  // Where there is no window (the Windows build), the command line says that a command is needed.
  if (argc > 1 || !ortivo::HasWindowProgram()) return ortivo::CommandLineMain(argc, argv);
  return ortivo::StartWindow(argv);
}
