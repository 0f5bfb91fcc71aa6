// `ortivo day`: the Compute command without a window, for one date or a row of dates, for one
// place or the places of a file; as the result lines, JSON Lines or CSV.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/command_line.h"
#include "cli/options/command_options.h"

namespace ortivo {

int RunDayCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                  std::ostream& err);

// The names of the formats, for a usage message: "text, json или csv".
std::string DayFormatNames();

// The names with what each writes, the first the default, for the help.
std::string DayFormatList();

}  // namespace ortivo
