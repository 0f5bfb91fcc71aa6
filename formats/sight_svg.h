// The plotting sheet of a sight: the dead-reckoning position, the lines of position (the earlier
// ones advanced to the last sight's moment), their intercepts and the fix, on a Mercator grid of
// the place with the latitude's scale of miles. A text of the answer; nothing here computes.
#pragma once

#include <string>

#include "present/sight_lines.h"

namespace ortivo {

// A standalone SVG document, the same bytes in every locale.
std::string SightSvg(const precise::ChartPoint& dr, const SightAnswer& answer);

}  // namespace ortivo
