#include "cli/command_line_main.h"

#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/system_services.h"
#include "files/disk_report_folder.h"

namespace ortivo {

namespace {

constexpr char StandardOutputFailure[] = "не удалось записать на стандартный вывод";
constexpr char MemoryFailure[] = "не хватает памяти";

}  // namespace

int CommandLineMain(int argc, char* argv[]) {
  // The records go out as they are made; nothing here reads C stdio.
  std::ios::sync_with_stdio(false);
  CommandContext context;
  context.reportFolder = DefaultReportFolder();
  context.decimalSeparator = RegionalDecimalSeparator();
  context.today = LocalToday();
  context.now = RunTime();
  context.clock = ClockNow();
  context.input = &std::cin;
  context.zoneInfoFolder = ZoneInfoFolder();
  // The arguments are the bytes given, in every locale: file names included.
  const std::vector<std::string> arguments(argv, argv + argc);
  int status = ExitOk;
  // Memory that runs out (a limit, an enormous input) ends the command with a message, as a full
  // disk does; what it had begun to write is given up, never left half in place.
  try {
    status = RunCommandLine(arguments, context, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "ortivo: " << MemoryFailure << std::endl;
    return ExitFileFailed;
  }
  std::cout.flush();
  // A standard output that takes nothing (a full disk, a closed pipe) is no success.
  if (!std::cout) {
    std::cerr << "ortivo: " << StandardOutputFailure << std::endl;
    return ExitFileFailed;
  }
  return status;
}

}  // namespace ortivo
