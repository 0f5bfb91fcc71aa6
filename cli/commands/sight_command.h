// `ortivo sight`: the line of position of a sextant altitude of the Sun at a moment of the place's
// clock, from the dead-reckoning position, with every correction shown; the latitude of a noon
// sight; the fix of the sights of a file.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"
#include "cli/options/command_options.h"

namespace ortivo {

int RunSightCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                    std::ostream& err);

}  // namespace ortivo
