#include "engine/day_kind.h"

#include <algorithm>
#include <cmath>

#include "engine/arithmetic.h"
#include "engine/azimuth_grid.h"
#include "engine/solar.h"
#include "engine/units.h"

namespace ortivo {

namespace {

constexpr int AzimuthDecimals = 2;
// Culmination altitudes that bound the twilight kinds of day: the ends of civil and nautical
// twilight at 6 and 12 degrees, whatever civil altitude the observer chose for the times.
constexpr double CivilTwilightAltitude = -6;
constexpr double NauticalTwilightAltitude = -12;

double AzimuthOfAngle(double angle) { return std::fabs(RoundToDecimals(angle, AzimuthDecimals)); }

double AzimuthCosineLimit(double declination, double latitude) {
  return std::sin(declination * Rad) * (1 / std::cos(latitude * Rad));
}

int Sign(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// Where the cosine would have to pass 1 the Sun never crosses the true horizon and grazes it at
// the north point: 0. (The grid finds no angle there and would end at 180, the south point, which
// is right only for a value below -1, where the Sun grazes the south.)
constexpr double NorthPoint = 0;
bool GrazesTheNorth(double x) { return x > 1; }

}  // namespace

double RisingAzimuthByScan(double declination, double latitude) {
  const double x = AzimuthCosineLimit(declination, latitude);
  if (GrazesTheNorth(x)) return NorthPoint;
  return AzimuthOfAngle(WalkGrid([x](double angle) { return std::cos(angle * Rad) >= x; }));
}

double RisingAzimuth(double declination, double latitude) {
  const double x = AzimuthCosineLimit(declination, latitude);
  if (GrazesTheNorth(x)) return NorthPoint;
  // The cosine of the grid angle rises monotonically from -180 up to the angle nearest 0 and falls
  // after it, so the first qualifying angle, if any, lies in that first half, next to the angle
  // whose cosine is x: found from there, it costs a page of the table where a binary search over
  // the half reads a dozen.
  const AzimuthGridTable& grid = AzimuthGrid();
  const auto qualifies = [&](std::size_t k) { return std::cos(grid.angles[k] * Rad) >= x; };
  if (!qualifies(grid.peak)) return AzimuthOfAngle(grid.angles.back());
  const double nearest = (-std::acos(std::clamp(x, -1.0, 1.0)) / Rad - GridStart) / GridStep;
  const double start = std::clamp(std::round(nearest), 0.0, static_cast<double>(grid.peak));
  return AzimuthOfAngle(
      grid.angles[FirstQualifyingFrom(static_cast<std::size_t>(start), qualifies)]);
}

void ClassifyDay(const ObserverInput& input, double declinationToday, double declinationTomorrow,
                 DayEvents& events, const DayRules& rules) {
  events.declinationAtRise =
      rules.declinationAtHour(declinationToday, declinationTomorrow, events.rise.hours());
  events.declinationKnown = true;
  // A report's polar day keeps its kind; only its declination is shown.
  if (events.kind != DayKind::Ordinary) return;

  const double delta = events.declinationAtRise;
  const double phi = input.latitude;
  const int product = Sign(delta) * Sign(phi);
  const bool sameHemisphere = product > 0;
  const bool oppositeHemispheres = product < 0;
  events.culmination.reset();
  if (sameHemisphere) {
    events.culmination =
        Culmination{std::fabs(delta) - (QuarterCircle - std::fabs(phi)), Transit::Lower};
  } else if (oppositeHemispheres) {
    events.culmination =
        Culmination{(QuarterCircle - std::fabs(phi)) - std::fabs(delta), Transit::Upper};
  }

  events.risingAzimuth = RisingAzimuth(delta, phi);

  if (!events.culmination) return;
  const double h = events.culmination->altitude;
  if (sameHemisphere && h >= NauticalTwilightAltitude && h < CivilTwilightAltitude) {
    events.kind = DayKind::TwilightNight;
  } else if (oppositeHemispheres && h <= 0 && events.civil.minutesAfterSetting > 0) {
    events.kind = DayKind::WhiteTwilightDay;
  } else if (sameHemisphere && h >= CivilTwilightAltitude) {
    events.kind = DayKind::WhiteNights;
  } else if (oppositeHemispheres && h <= 0 && events.civil.minutesAfterSetting <= 0) {
    events.kind = DayKind::TwilightDay;
  }
}

DayEvents ComputeDay(const ObserverInput& input, const DayNumbers& numbers, const DayRules& rules) {
  DayEvents events = ComputeDayEvents(input, numbers, rules);
  if (events.polar() && !rules.polarDaysComputedThrough) return events;
  const double today = SolarDeclination(numbers.centuriesFromEpoch);
  const double tomorrow = SolarDeclination((numbers.daysFromEpoch + 1) / DaysPerJulianCentury);
  ClassifyDay(input, today, tomorrow, events, rules);
  return events;
}

}  // namespace ortivo
