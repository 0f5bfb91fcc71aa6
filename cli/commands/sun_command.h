// `ortivo sun`: the Sun at one moment of the place's clock (or at its rising or setting on the
// visible horizon), with the compass error of a bearing read; or a watch's table of moments.
#pragma once

#include <iosfwd>

#include "cli/command_line.h"
#include "cli/options/command_options.h"

namespace ortivo {

int RunSunCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                  std::ostream& err);

}  // namespace ortivo
