// The command line of the program: `ortivo day …`, `ortivo year …`, `--help`, `--version`. It
// runs without a display and ends with an exit status (ExitStatus).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/command_output.h"
#include "engine/julian.h"

namespace ortivo {

// The services at the edge of a command, passed in so that tests set them.
struct CommandContext {
  std::string reportFolder;  // with its closing separator
  char decimalSeparator = '.';
  CalendarDate today{15, 12, 2009};  // the local date of the run: the date left out
  std::int64_t now = 0;              // seconds from 1970 UTC: the stamp of a calendar
  std::int64_t clock = 1260878400;   // seconds from 1970 UTC of the run: today in a zone of --tz
  std::istream* input = nullptr;     // the standard input, for --places -
  std::string zoneInfoFolder = "/usr/share/zoneinfo/";  // tzdata's TZif files
};

// arguments as main gets them: the program's name, then the command and its options. The records
// go to out as they are made; the messages to err. Returns the exit status.
int RunCommandLine(const std::vector<std::string>& arguments, const CommandContext& context,
                   std::ostream& out, std::ostream& err);

// The same, with the outputs collected.
CommandOutput RunCommandLine(const std::vector<std::string>& arguments,
                             const CommandContext& context);

}  // namespace ortivo
