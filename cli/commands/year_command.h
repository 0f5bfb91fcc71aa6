// `ortivo year`: the year-to-end report without a window, as the report page or as a table, a
// calendar or a picture of the same days; the table and the calendar also for many places.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/command_line.h"
#include "cli/options/command_options.h"

namespace ortivo {

// The standard output as a file name.
inline constexpr char StandardOutputName[] = "-";

// The formats with what each writes, the first the default, for the help.
std::string YearFormatList();

int RunYearCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                   std::ostream& err);

}  // namespace ortivo
