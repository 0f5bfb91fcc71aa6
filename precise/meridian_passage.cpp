#include "precise/meridian_passage.h"

#include <cmath>

#include "engine/units.h"

namespace ortivo::precise {

namespace {

inline constexpr double SecondsPerDay = 86400;
inline constexpr double SecondsPerHour = 3600;
inline constexpr double DegreesPerHour = 15;
// The hour angle grows by a full circle in an apparent solar day, within 30 s of the mean one:
// Newton's steps with the mean rate reach the passage to a millisecond in four.
inline constexpr double DegreesPerSecond = 360 / SecondsPerDay;
inline constexpr int Steps = 4;

}  // namespace

MeridianPassage FindMeridianPassage(const SunMomentRequest& dayAndPlace) {
  SunMomentRequest r = dayAndPlace;
  // The mean sun's passage: 12 h local mean time on the clock.
  r.seconds = SecondsPerDay / 2 + (r.clockOffset - r.longitude / DegreesPerHour) * SecondsPerHour;
  for (int step = 0;; ++step) {
    if (!(r.seconds >= 0 && r.seconds <= SecondsPerDay)) return {};
    const SunMomentOutcome outcome = ComputeSunAtMoment(r);
    if (!outcome.sun) return {.seconds = std::nullopt, .sun = std::nullopt, .error = outcome.error};
    const double hourAngle = std::remainder(outcome.sun->localHourAngle, 2 * HalfCircle);
    if (step == Steps) return {.seconds = r.seconds, .sun = outcome.sun, .error = std::nullopt};
    r.seconds -= hourAngle / DegreesPerSecond;
  }
}

}  // namespace ortivo::precise
