// The Sun's meridian passage at a place: the moment of the clock's date when the centre's local
// hour angle is 0, when a navigator stands by for the noon sight.
#pragma once

#include <optional>

#include "precise/sun_moment.h"

namespace ortivo::precise {

struct MeridianPassage {
  std::optional<double> seconds;   // from the clock's midnight; none: on a neighbouring date
  std::optional<SunAtMoment> sun;  // at that moment
  std::optional<PreciseError> error;
};

// The seconds of the request are left out: the passage of its date and place.
MeridianPassage FindMeridianPassage(const SunMomentRequest& dayAndPlace);

}  // namespace ortivo::precise
