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
#include "precise/sun_table.h"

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
inline constexpr double HalfDay = 0.5;  // days: a target's crossing lies within half a day of it
// A target further than this from the date's midnight is taken at this distance.
inline constexpr double MostTargetSeconds = 1.5 * ERFA_DAYSEC;

struct DayWindow {
  GroundPlace place;
  double startMjd = 0;  // UT of the clock's midnight less the lead
  double deltaTSeconds = 0;
  SunTable* sun = nullptr;
};

SunSeen SunAt(const DayWindow& w, double mjd) {
  return SunSeenInterpolated(*w.sun, w.place, {.utMjd = mjd, .deltaTSeconds = w.deltaTSeconds});
}

double SecondsOfDay(const DayWindow& w, double mjd) {
  return (mjd - w.startMjd) * ERFA_DAYSEC - WindowLead;
}

double MjdOfSeconds(const DayWindow& w, double seconds) {
  return w.startMjd + (seconds + WindowLead) / ERFA_DAYSEC;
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

// A span of instants searched for crossings: the date's window, widened to half a day around each
// target.
struct Span {
  double from, to;  // MJD
};

// The nodes of a span: its ends, the ends of the date's window inside it, and the transits inside
// it. Transits come half a day apart within a minute, so a guess that falls outside the span by
// more than that is not searched.
std::vector<Node> SpanNodes(const DayWindow& w, const Span& span, const Node& noonTransit) {
  constexpr double Drift = 2.0 / (24 * 60);  // days: two minutes
  constexpr int MostHalfDays = 8;            // a span reaches at most two days from the date
  std::vector<Node> nodes;
  for (const double end : {span.from, span.to, w.startMjd, w.startMjd + 1}) {
    if (end >= span.from && end <= span.to) nodes.push_back({end, SunAt(w, end).altitude});
  }
  for (int half = -MostHalfDays; half <= MostHalfDays; ++half) {
    if (half == 0) {
      if (noonTransit.mjd > span.from && noonTransit.mjd < span.to) nodes.push_back(noonTransit);
      continue;
    }
    const double guess = noonTransit.mjd + half / 2.0;
    if (guess < span.from - Drift || guess > span.to + Drift) continue;
    const Node node = MeridianPassage(w, guess, half % 2 == 0 ? 0 : ERFA_DPI);
    if (node.mjd > span.from && node.mjd < span.to) nodes.push_back(node);
  }
  std::sort(nodes.begin(), nodes.end(), [](const Node& x, const Node& y) { return x.mjd < y.mjd; });
  nodes.erase(std::unique(nodes.begin(), nodes.end(),
                          [](const Node& x, const Node& y) { return x.mjd == y.mjd; }),
              nodes.end());
  return nodes;
}

// The crossings of one altitude chosen for the day, MJD.
struct Crossing {
  std::optional<double> up, down;
  DaySide side = DaySide::Crosses;
};

// The crossings of one altitude (radians) between the nodes, each found when first asked for:
// the interval between two nodes where the altitude passes it holds exactly one.
struct CrossingSearch {
  const DayWindow& w;
  const std::vector<Node>& nodes;
  double altitude;
  std::vector<std::optional<double>> found;  // by interval
};

// The interval from node i to node i + 1 holds a crossing in the direction asked.
bool Holds(const CrossingSearch& c, std::size_t i, bool up) {
  const double fa = c.nodes[i].altitude - c.altitude, fb = c.nodes[i + 1].altitude - c.altitude;
  return (fa < 0) != (fb < 0) && (fb >= 0) == up;
}

double CrossingAt(CrossingSearch& c, std::size_t i) {
  if (!c.found[i]) {
    // The altitude's slope from the hour angle turning once a day (the declination's drift is
    // left out: the slope only guides the steps).
    const auto above = [&](double mjd) {
      const SunSeen sun = SunAt(c.w, mjd);
      const double slope = -std::cos(c.w.place.latitude) * std::cos(sun.declination) *
                           std::sin(sun.hourAngle) * ERFA_D2PI / std::cos(sun.altitude);
      return ValueAndSlope{sun.altitude - c.altitude, slope};
    };
    c.found[i] =
        FindCrossing(above, c.nodes[i].mjd, c.nodes[i].altitude - c.altitude, c.nodes[i + 1].mjd,
                     c.nodes[i + 1].altitude - c.altitude, TimeTolerance);
  }
  return *c.found[i];
}

// Of the crossings in one direction inside the intervals `admits` takes, the one nearest `near`
// that `keeps` keeps.
template <class Admits, class Keeps>
std::optional<double> NearestCrossing(CrossingSearch& c, bool up, double near, const Admits& admits,
                                      const Keeps& keeps) {
  std::optional<double> best;
  for (std::size_t i = 0; i + 1 < c.nodes.size(); ++i) {
    if (!Holds(c, i, up) || !admits(c.nodes[i].mjd, c.nodes[i + 1].mjd)) continue;
    const double t = CrossingAt(c, i);
    if (!keeps(t)) continue;
    if (!best || std::fabs(t - near) < std::fabs(*best - near)) best = t;
  }
  return best;
}

Crossing Choose(const DayWindow& w, const std::vector<Node>& nodes, double altitude,
                double referenceTransit, const CrossingTargets& targets) {
  CrossingSearch crossings{w, nodes, altitude, std::vector<std::optional<double>>(nodes.size())};
  // The date's window is bounded by nodes: an interval lies inside it or outside.
  const auto inDate = [&](double a, double b) { return a >= w.startMjd && b <= w.startMjd + 1; };
  const auto any = [](double) { return true; };
  const auto pick = [&](bool up, const std::optional<double>& target) {
    if (!target) return NearestCrossing(crossings, up, referenceTransit, inDate, any);
    const double near = MjdOfSeconds(w, *target);
    return NearestCrossing(
        crossings, up, near,
        [&](double a, double b) { return b >= near - HalfDay && a <= near + HalfDay; },
        [&](double t) { return std::fabs(t - near) <= HalfDay; });
  };
  Crossing result{.up = pick(true, targets.up), .down = pick(false, targets.down)};
  bool crossesInDate = false;
  for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
    if (inDate(nodes[i].mjd, nodes[i + 1].mjd) &&
        (Holds(crossings, i, true) || Holds(crossings, i, false))) {
      crossesInDate = true;
    }
  }
  // A day with a crossing paired to the program's is no polar day or night, wherever it falls.
  if (!crossesInDate && !result.up && !result.down) {
    const double atStart = SunAt(w, w.startMjd).altitude;
    result.side = atStart >= altitude ? DaySide::AlwaysAbove : DaySide::AlwaysBelow;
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
  if (const auto refusal =
          PlaceRefusal(r.year, r.month, r.day, r.latitude, r.longitude, r.clockOffset, r.horizon)) {
    return refusal;
  }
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

double MidnightMjd(const CalendarDay& date) {
  double djm0, midnightMjd;
  eraCal2jd(date.year, date.month, date.day, &djm0, &midnightMjd);
  return midnightMjd;
}

// The clock's date `daysLater` after the request's, with Delta T of its own month.
DayWindow WindowOf(const PreciseRequest& r, int daysLater, SunTable& sun) {
  const CalendarDay date = DateOf(r, daysLater);
  const double startMjd =
      MidnightMjd(date) - r.clockOffset / HoursPerDay - WindowLead / ERFA_DAYSEC;
  return {.place = {.latitude = Radians(r.latitude), .longitude = Radians(r.longitude)},
          .startMjd = startMjd,
          .deltaTSeconds = DeltaTSeconds(MidMonthYear(date.year, date.month)),
          .sun = &sun};
}

// The first day after a polar night whose Sun reaches the rising altitude, and its rising. A rising
// already found from an earlier day of the same night is the answer of every later day of it up to
// the rising's own.
std::optional<Rising> NextRising(const PreciseRequest& r, double risingAltitude,
                                 PreciseEphemeris& ephemeris) {
  const double firstDay = MidnightMjd(DateOf(r, 1));
  if (const auto& known = ephemeris.nextRising) {
    if (known->latitude == r.latitude && known->longitude == r.longitude &&
        known->clockOffset == r.clockOffset && known->risingAltitude == risingAltitude &&
        known->firstDayMjd <= firstDay && firstDay <= known->risingDayMjd) {
      return known->rising;
    }
  }
  for (int k = 1; k <= MostDaysToNextRising; ++k) {
    const DayWindow w = WindowOf(r, k, ephemeris.sun);
    // The day's highest altitude is at its transit or at an end of it (near a pole the Sun
    // climbs by its declination faster than by the hour angle, and rises after the transit).
    const Node transit = MeridianPassage(w, w.startMjd + 0.5, 0);
    if (transit.altitude < risingAltitude && SunAt(w, w.startMjd).altitude < risingAltitude &&
        SunAt(w, w.startMjd + 1).altitude < risingAltitude) {
      continue;
    }
    const std::vector<Node> nodes = SpanNodes(w, {w.startMjd, w.startMjd + 1}, transit);
    const Crossing c = Choose(w, nodes, risingAltitude, transit.mjd, {});
    if (!c.up) continue;
    const Rising rising{.date = DateOf(r, k), .seconds = SecondsOfDay(w, *c.up)};
    ephemeris.nextRising = KnownRising{.latitude = r.latitude,
                                       .longitude = r.longitude,
                                       .clockOffset = r.clockOffset,
                                       .risingAltitude = risingAltitude,
                                       .firstDayMjd = firstDay,
                                       .risingDayMjd = MidnightMjd(rising.date),
                                       .rising = rising};
    return rising;
  }
  return std::nullopt;
}

// The date's window, widened to half a day around each target.
Span SpanOf(const DayWindow& w, const EventTargets& t) {
  Span span{w.startMjd, w.startMjd + 1};
  for (const std::optional<double>* target :
       {&t.sun.up, &t.sun.down, &t.civil.up, &t.civil.down, &t.nautical.up, &t.nautical.down,
        &t.astronomical.up, &t.astronomical.down}) {
    if (!*target) continue;
    const double at = MjdOfSeconds(w, std::clamp(**target, -MostTargetSeconds, MostTargetSeconds));
    span.from = std::min(span.from, at - HalfDay);
    span.to = std::max(span.to, at + HalfDay);
  }
  return span;
}

}  // namespace

PreciseOutcome ComputePreciseDay(const PreciseRequest& r) {
  PreciseEphemeris ephemeris;
  return ComputePreciseDay(r, ephemeris);
}

std::optional<PreciseError> PlaceRefusal(int year, int month, int day, double latitude,
                                         double longitude, double clockOffset,
                                         const ObserverHorizon& horizon) {
  double djm0, djm;
  if (eraCal2jd(year, month, day, &djm0, &djm) != 0) return PreciseError::BadDate;
  if (!(std::fabs(latitude) <= MostLatitude)) return PreciseError::BadLatitude;
  if (!(std::fabs(longitude) <= MostLongitude)) return PreciseError::BadLongitude;
  if (!(std::fabs(clockOffset) <= MostClockOffset)) return PreciseError::BadClockOffset;
  if (!HeightOfEyeInRange(horizon.heightOfEye)) return PreciseError::BadHeightOfEye;
  if (!TemperatureInRange(horizon.temperature)) return PreciseError::BadTemperature;
  if (!PressureInRange(horizon.pressure)) return PreciseError::BadPressure;
  return std::nullopt;
}

PreciseOutcome ComputePreciseDay(const PreciseRequest& r, PreciseEphemeris& ephemeris) {
  if (const auto refusal = Refusal(r)) return {.day = std::nullopt, .error = refusal};
  const DayWindow w = WindowOf(r, 0, ephemeris.sun);
  const Node noonTransit = MeridianPassage(w, w.startMjd + 0.5, 0);
  const double transit = noonTransit.mjd;
  const std::vector<Node> nodes = SpanNodes(w, SpanOf(w, r.targets), noonTransit);

  PreciseDay day;
  day.horizon = r.horizon;
  day.dip = DipOfHorizon(r.horizon);
  day.risingAltitude = RisingAltitude(r.horizon);
  day.deltaT = w.deltaTSeconds;
  const EventTargets& targets = r.targets;
  const Crossing sun = Choose(w, nodes, Radians(day.risingAltitude), transit, targets.sun);
  day.sun = InSeconds(w, sun);
  if (targets.transit) {
    const double near =
        MjdOfSeconds(w, std::clamp(*targets.transit, -MostTargetSeconds, MostTargetSeconds));
    day.transit = SecondsOfDay(w, MeridianPassage(w, near, 0).mjd);
  } else if (transit >= w.startMjd && transit < w.startMjd + 1) {
    day.transit = SecondsOfDay(w, transit);
  }
  day.civil = InSeconds(w, Choose(w, nodes, Radians(r.civilAltitude), transit, targets.civil));
  day.nautical =
      InSeconds(w, Choose(w, nodes, Radians(NauticalAltitude), transit, targets.nautical));
  day.astronomical =
      InSeconds(w, Choose(w, nodes, Radians(AstronomicalAltitude), transit, targets.astronomical));
  const SunSeen atTransit = SunAt(w, transit);
  day.outsideEphemeris = atTransit.outsideEphemeris;
  if (sun.up) {
    const SunSeen atRise = SunAt(w, *sun.up);
    day.declinationAtRise = Degrees(atRise.declination);
    day.azimuthAtRise = Degrees(atRise.azimuth);
  }
  if (sun.down) day.azimuthAtSet = Degrees(SunAt(w, *sun.down).azimuth);
  if (day.transit) day.altitudeAtTransit = Degrees(atTransit.altitude);
  if (sun.side == DaySide::AlwaysBelow) {
    day.nextRising = NextRising(r, Radians(day.risingAltitude), ephemeris);
  }
  return {.day = day, .error = std::nullopt};
}

}  // namespace ortivo::precise
