// The precise opinion of a day as the JSON object "precise": the keys of the day's own object for
// its events, each time as hour, minute and second (null where the precise day has none), and the
// height of eye used.
#pragma once

#include "cli/commands/json_text.h"
#include "precise/precise_day.h"

namespace ortivo {

JsonObject PreciseJson(const precise::PreciseDay& day);

}  // namespace ortivo
