#include "precise/precise_day.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/units.h"
#include "precise/crossing_search.h"
#include "precise/delta_t.h"
#include "precise/horizon.h"
#include "precise/sun_position.h"

namespace ortivo::precise {

namespace {

inline constexpr double MostLatitude = 90;     // degrees
inline constexpr double MostLongitude = 180;   // degrees
inline constexpr double MostClockOffset = 24;  // hours: a clock further off shows another date
// The day's events are taken from half a second before the clock's midnight, so that each rounds
// to a second of that date.
inline constexpr double WindowLead = 0.5;  // seconds
// The instants are found to a millisecond, far below the second shown.
inline constexpr double TimeTolerance = 1e-3 / ERFA_DAYSEC;  // days
inline constexpr int MostMeridianSteps = 20;
// A polar night ends within half a year; the search for the next rising stops after a year.
inline constexpr int MostDaysToNextRising = 366;

struct DayWindow {
  GroundPlace place;
  double startMjd = 0;  // UT of the clock's midnight less the lead
  double deltaTSeconds = 0;
};

SunSeen SunAt(const DayWindow& w, double mjd) {
  return SunSeenFrom(w.place, {.utMjd = mjd, .deltaTSeconds = w.deltaTSeconds});
}

double SecondsOfDay(const DayWindow& w, double mjd) {
  return (mjd - w.startMjd) * ERFA_DAYSEC - WindowLead;
}

// The instants where the altitude turns, with the altitude there. Between the Sun's upper and
// lower transits the altitude changes one way only (the drift of the declination moves the
// turning point off the meridian by seconds, and a grazing within a fraction of an arc second
// of that turn is missed), so each crossing lies between two neighbouring nodes of this list.
struct Node {
  double mjd;
  double altitude;
};

// The passage of the meridian (hour angle 0) or of its lower half (pi) nearest to `guess`: the hour
// angle turns once a day, so each step divides the angle left by one turn a day. The node is the
// last instant evaluated, within the tolerance of the passage.
Node MeridianPassage(const DayWindow& w, double guess, double hourAngle) {
  double t = guess;
  SunSeen sun = SunAt(w, t);
  for (int i = 0; i < MostMeridianSteps; ++i) {
    const double step = eraAnpm(sun.hourAngle - hourAngle) / ERFA_D2PI;
    if (std::fabs(step) < TimeTolerance) break;
    t -= step;
    sun = SunAt(w, t);
  }
  return {t, sun.altitude};
}

// The nodes of the window: its two ends and the transits inside it. Transits come a day apart
// within a minute, so a guess a day (or half a day) from the noon transit that falls outside the
// window by more than that is not searched.
std::vector<Node> DayNodes(const DayWindow& w, const Node& noonTransit) {
  const double endMjd = w.startMjd + 1;
  constexpr double Drift = 2.0 / (24 * 60);  // days: two minutes
  std::vector<Node> nodes{{w.startMjd, SunAt(w, w.startMjd).altitude},
                          {endMjd, SunAt(w, endMjd).altitude}};
  if (noonTransit.mjd > w.startMjd && noonTransit.mjd < endMjd) nodes.push_back(noonTransit);
  const struct {
    double offset;  // days from the noon transit
    double hourAngle;
  } others[] = {{-1, 0}, {1, 0}, {-0.5, ERFA_DPI}, {0.5, ERFA_DPI}};
  for (const auto& other : others) {
    const double guess = noonTransit.mjd + other.offset;
    if (guess < w.startMjd - Drift || guess > endMjd + Drift) continue;
    const Node node = MeridianPassage(w, guess, other.hourAngle);
    if (node.mjd > w.startMjd && node.mjd < endMjd) nodes.push_back(node);
  }
  std::sort(nodes.begin(), nodes.end(), [](const Node& x, const Node& y) { return x.mjd < y.mjd; });
  return nodes;
}

// The crossings of one altitude (radians) inside the window, each direction the one nearest the
// reference transit.
struct Crossing {
  std::optional<double> up, down;  // MJD
  DaySide side = DaySide::Crosses;
};

Crossing CrossingsOf(const DayWindow& w, const std::vector<Node>& nodes, double altitude,
                     double referenceTransit) {
  Crossing result;
  auto nearer = [&](const std::optional<double>& best, double t) {
    return !best || std::fabs(t - referenceTransit) < std::fabs(*best - referenceTransit);
  };
  // The altitude's slope from the hour angle turning once a day (the declination's drift is left
  // out: the slope only guides the steps).
  const auto above = [&](double mjd) {
    const SunSeen sun = SunAt(w, mjd);
    const double slope = -std::cos(w.place.latitude) * std::cos(sun.declination) *
                         std::sin(sun.hourAngle) * ERFA_D2PI / std::cos(sun.altitude);
    return ValueAndSlope{sun.altitude - altitude, slope};
  };
  for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
    const double fa = nodes[i].altitude - altitude, fb = nodes[i + 1].altitude - altitude;
    if ((fa < 0) == (fb < 0)) continue;
    const double t = FindCrossing(above, nodes[i].mjd, fa, nodes[i + 1].mjd, fb, TimeTolerance);
    std::optional<double>& slot = fb >= 0 ? result.up : result.down;
    if (nearer(slot, t)) slot = t;
  }
  if (!result.up && !result.down) {
    result.side = nodes.front().altitude >= altitude ? DaySide::AlwaysAbove : DaySide::AlwaysBelow;
  }
  return result;
}

std::optional<double> SecondsOf(const DayWindow& w, const std::optional<double>& mjd) {
  if (!mjd) return std::nullopt;
  return SecondsOfDay(w, *mjd);
}

AltitudeCrossings InSeconds(const DayWindow& w, const Crossing& c) {
  return {.up = SecondsOf(w, c.up), .down = SecondsOf(w, c.down), .side = c.side};
}

double Radians(double degrees) { return degrees / ERFA_DR2D; }
double Degrees(double radians) { return radians * ERFA_DR2D; }

std::optional<PreciseError> Refusal(const PreciseRequest& r) {
  double djm0, djm;
  if (eraCal2jd(r.year, r.month, r.day, &djm0, &djm) != 0) return PreciseError::BadDate;
  if (!(std::fabs(r.latitude) <= MostLatitude)) return PreciseError::BadLatitude;
  if (!(std::fabs(r.longitude) <= MostLongitude)) return PreciseError::BadLongitude;
  if (!(std::fabs(r.clockOffset) <= MostClockOffset)) return PreciseError::BadClockOffset;
  if (!(r.heightOfEye >= 0 && r.heightOfEye <= HighestEye)) return PreciseError::BadHeightOfEye;
  if (!(std::fabs(r.civilAltitude) <= MostLatitude)) return PreciseError::BadCivilAltitude;
  return std::nullopt;
}

CalendarDay DateOf(const PreciseRequest& r, int daysLater) {
  double djm0, midnightMjd, fraction;
  eraCal2jd(r.year, r.month, r.day, &djm0, &midnightMjd);
  CalendarDay date;
  eraJd2cal(djm0, midnightMjd + daysLater, &date.year, &date.month, &date.day, &fraction);
  return date;
}

// The clock's date `daysLater` after the request's, with Delta T of its own month.
DayWindow WindowOf(const PreciseRequest& r, int daysLater) {
  const CalendarDay date = DateOf(r, daysLater);
  double djm0, midnightMjd;
  eraCal2jd(date.year, date.month, date.day, &djm0, &midnightMjd);
  const double startMjd = midnightMjd - r.clockOffset / HoursPerDay - WindowLead / ERFA_DAYSEC;
  return {.place = {.latitude = Radians(r.latitude), .longitude = Radians(r.longitude)},
          .startMjd = startMjd,
          .deltaTSeconds = DeltaTSeconds(MidMonthYear(date.year, date.month))};
}

// The first day after a polar night whose Sun reaches the rising altitude at its upper transit,
// and its rising.
std::optional<Rising> NextRising(const PreciseRequest& r, double risingAltitude) {
  for (int k = 1; k <= MostDaysToNextRising; ++k) {
    const DayWindow w = WindowOf(r, k);
    const Node transit = MeridianPassage(w, w.startMjd + 0.5, 0);
    if (transit.altitude < risingAltitude) continue;
    const Crossing c = CrossingsOf(w, DayNodes(w, transit), risingAltitude, transit.mjd);
    if (!c.up) continue;
    return Rising{.date = DateOf(r, k), .seconds = SecondsOfDay(w, *c.up)};
  }
  return std::nullopt;
}

}  // namespace

PreciseOutcome ComputePreciseDay(const PreciseRequest& r) {
  if (const auto refusal = Refusal(r)) return {.day = std::nullopt, .error = refusal};
  const DayWindow w = WindowOf(r, 0);
  const Node noonTransit = MeridianPassage(w, w.startMjd + 0.5, 0);
  const double transit = noonTransit.mjd;
  const std::vector<Node> nodes = DayNodes(w, noonTransit);

  PreciseDay day;
  day.heightOfEye = r.heightOfEye;
  day.dip = DipOfHorizon(r.heightOfEye);
  day.risingAltitude = RisingAltitude(r.heightOfEye);
  day.deltaT = w.deltaTSeconds;
  const Crossing sun = CrossingsOf(w, nodes, Radians(day.risingAltitude), transit);
  day.sun = InSeconds(w, sun);
  if (transit >= w.startMjd && transit < w.startMjd + 1) day.transit = SecondsOfDay(w, transit);
  day.civil = InSeconds(w, CrossingsOf(w, nodes, Radians(r.civilAltitude), transit));
  day.nautical = InSeconds(w, CrossingsOf(w, nodes, Radians(NauticalAltitude), transit));
  day.astronomical = InSeconds(w, CrossingsOf(w, nodes, Radians(AstronomicalAltitude), transit));
  const SunSeen atTransit = SunAt(w, transit);
  day.outsideEphemeris = atTransit.outsideEphemeris;
  if (sun.up) {
    const SunSeen atRise = SunAt(w, *sun.up);
    day.declinationAtRise = Degrees(atRise.declination);
    day.azimuthAtRise = Degrees(atRise.azimuth);
  }
  if (sun.down) day.azimuthAtSet = Degrees(SunAt(w, *sun.down).azimuth);
  if (day.transit) day.altitudeAtTransit = Degrees(atTransit.altitude);
  if (sun.side == DaySide::AlwaysBelow) day.nextRising = NextRising(r, Radians(day.risingAltitude));
  return {.day = day, .error = std::nullopt};
}

}  // namespace ortivo::precise
