#include "precise/sight_fix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/units.h"

namespace ortivo::precise {

namespace {

inline constexpr double RadiansPerDegree = std::numbers::pi / 180;
inline constexpr double HoursPerDay = 24;
// The fix stands still when a pass moves it less than this; passes beyond the last are not made.
inline constexpr double StillFix = 1e-4;  // nautical miles
inline constexpr int MostPasses = 20;

// The least-squares point of lines n·x = p (n the unit vector toward the Sun, east and north, x
// the miles from the place they were reduced from): the normal equations' solution.
std::optional<ChartPoint> LeastSquares(const std::vector<PositionLine>& lines,
                                       const ChartPoint& from) {
  double ee = 0, en = 0, nn = 0, ep = 0, np = 0;
  for (const PositionLine& line : lines) {
    const double e = std::sin(line.azimuth * RadiansPerDegree);
    const double n = std::cos(line.azimuth * RadiansPerDegree);
    ee += e * e;
    en += e * n;
    nn += n * n;
    ep += e * line.intercept;
    np += n * line.intercept;
  }
  const double determinant = ee * nn - en * en;
  if (!(determinant > 0)) return std::nullopt;
  const double east = (ep * nn - np * en) / determinant;
  const double north = (np * ee - ep * en) / determinant;
  const double miles = std::hypot(east, north);
  return RunAlong(from, std::atan2(east, north) / RadiansPerDegree, miles);
}

double WidestCrossing(const std::vector<PositionLine>& lines) {
  double widest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      const double apart = std::fmod(std::fabs(lines[i].azimuth - lines[j].azimuth), HalfCircle);
      widest = std::max(widest, std::min(apart, HalfCircle - apart));
    }
  }
  return widest;
}

}  // namespace

ChartPoint PositionAt(const ChartPoint& last, double lastMjd, double mjd, const ShipRun& run) {
  const double miles = run.speed * (mjd - lastMjd) * HoursPerDay;
  return RunAlong(last, run.course, miles);
}

std::vector<PositionLine> LinesFrom(const std::vector<SightForFix>& sights, const ChartPoint& last,
                                    const ShipRun& run) {
  std::vector<PositionLine> lines;
  for (const SightForFix& s : sights) {
    const ChartPoint at = PositionAt(last, sights.back().utMjd, s.utMjd, run);
    lines.push_back(LineOfPosition(
        at, s.observedAltitude,
        ComputeAltitude(at.latitude, at.longitude, s.greenwichHourAngle, s.declination)));
  }
  return lines;
}

SightFix FixOfSights(const std::vector<SightForFix>& sights, const ChartPoint& dr,
                     const ShipRun& run) {
  SightFix result;
  result.lines = LinesFrom(sights, dr, run);
  result.crossing = WidestCrossing(result.lines);
  if (result.crossing < ParallelCrossing) return result;
  // An advanced line keeps its intercept and azimuth: it is reduced from the position run back, so
  // moved by the run it is the same line about the last position.
  std::optional<ChartPoint> fix = LeastSquares(result.lines, dr);
  if (!fix) return result;
  const bool tooFar = std::any_of(
      result.lines.begin(), result.lines.end(),
      [](const PositionLine& line) { return std::fabs(line.intercept) > LongestIntercept; });
  if (tooFar) {
    result.iterated = true;
    result.lines = LinesFrom(sights, *fix, run);
    result.crossing = WidestCrossing(result.lines);
  }
  std::vector<PositionLine> lines = tooFar ? result.lines : LinesFrom(sights, *fix, run);
  for (int pass = 0; pass < MostPasses; ++pass) {
    const std::optional<ChartPoint> next = LeastSquares(lines, *fix);
    if (!next) return result;
    const double moved = BearingOf(*fix, *next).miles;
    fix = next;
    lines = LinesFrom(sights, *fix, run);
    if (moved < StillFix) break;
  }
  result.fix = fix;
  double squares = 0;
  for (const PositionLine& line : lines) {
    squares += line.intercept * line.intercept;
    result.largestDistance = std::max(result.largestDistance, std::fabs(line.intercept));
  }
  result.spread = std::sqrt(squares / static_cast<double>(lines.size()));
  return result;
}

}  // namespace ortivo::precise
