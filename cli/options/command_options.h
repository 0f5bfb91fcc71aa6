// The options of the commands: each defined once in one table (its name, the name of its value, its
// help text and the reader that stores it), parsed with getopt_long, and the help made from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/command_output.h"
#include "precise/horizon.h"

namespace ortivo {

enum class Command { Day, Year, Sun, Sight };

// The most days of a row of dates, by --days or --to: some 270 years.
inline constexpr int LongestDateRange = 100000;

// The most cores --jobs takes.
inline constexpr int MostJobs = 1024;

// The options as given; an option not given stays empty.
struct CommandOptions {
  std::optional<std::string> date, latitude, longitude, zone, timeZone, civil;
  bool summer = false;
  bool utc = false;
  std::optional<char> separator;
  std::optional<std::string> places;
  std::optional<std::string> from, to;
  std::optional<int> days;
  std::optional<int> jobs;  // day: the places of --places computed on this many cores at once
  std::optional<std::string> format;  // looked up in the command's table of formats
  bool json = false;
  std::optional<std::string> output;
  bool twilight = false;
  bool precise = false;  // the precise opinion beside the program's
  // --height, --temperature, --pressure: none given, none here; height only with precise (for
  // sun, always)
  std::optional<precise::ObserverHorizon> horizon;
  std::optional<std::string> time;                // sun: ЧЧ:ММ[:СС] of the clock
  std::optional<std::string> compass, variation;  // sun: degrees, as typed
  std::optional<std::string> at;                  // sun: rising or setting
  bool halfCircleFromPole = false;                // sun: --half-circle pole
  std::optional<int> stepSeconds;                 // sun: of a table from --from to --to
  std::optional<std::string> altitude;            // sight: Hs, as typed
  std::optional<std::string> limb;                // sight: lower, upper or centre
  std::optional<double> indexCorrection;          // sight: arc minutes
  bool noon = false;                              // sight: a meridian altitude
  std::optional<std::string> sights;              // sight: a file of sights, "-" the input
  std::optional<double> course, speed;            // sight: degrees and knots between sights
  bool help = false;
};

struct ParsedOptions {
  std::optional<CommandOptions> options;
  std::optional<CommandOutput> error;  // a usage error
};

// The observer's horizon of the options: the standard one where none of its options is given.
precise::ObserverHorizon HorizonOf(const CommandOptions& options);

// arguments: the program's name, then the command's options (the command itself left out).
ParsedOptions ParseCommandOptions(Command command, const std::vector<std::string>& arguments);

// The command's usage, purpose and options, wrapped to a terminal's width.
std::string CommandHelp(Command command);

// The command's word: "day", "year", "sun", "sight".
std::string_view CommandName(Command command);

// A usage error of the command (status 2): "ortivo: message" and where the help is; command none
// for the program's own options.
CommandOutput UsageError(const std::string& message, std::optional<Command> command);

}  // namespace ortivo
