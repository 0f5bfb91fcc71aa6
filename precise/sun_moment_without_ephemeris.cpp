// The Sun at a moment in a build without ERFA: refused, as the precise day is, with the message
// that says why.
#include "precise/sun_moment.h"
#include "precise/sun_watch.h"

namespace ortivo::precise {

bool HasEphemeris() { return false; }

SunMomentOutcome ComputeSunAtMoment(const SunMomentRequest&) {
  return {.sun = std::nullopt, .error = PreciseError::WithoutEphemeris};
}

SunMomentEstimate EstimateSunAtMoment(WatchNodes&, const SunMomentRequest&) {
  return {.bounds = std::nullopt, .error = PreciseError::WithoutEphemeris};
}

HorizonMoment FindHorizonMoment(const SunMomentRequest&, HorizonCrossing) {
  return {
      .seconds = std::nullopt, .side = DaySide::Crosses, .error = PreciseError::WithoutEphemeris};
}

}  // namespace ortivo::precise
