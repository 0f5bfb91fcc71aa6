// The fix of several lines of position: each sight reduced from the dead-reckoning position of its
// moment (the last sight's one run back by the course and speed), the earlier lines so advanced to
// the last sight's moment, and their least-squares intersection, reduced again from the fix until
// it stands still.
#pragma once

#include <optional>
#include <vector>

#include "precise/sight_reduction.h"

namespace ortivo::precise {

// One sight as the fix needs it: the observed altitude and the Sun's place at its moment.
struct SightForFix {
  double observedAltitude = 0;    // degrees, Ho
  double greenwichHourAngle = 0;  // degrees
  double declination = 0;         // degrees
  double utMjd = 0;               // the moment, UT as a Modified Julian Date
};

// The ship's run between the sights.
struct ShipRun {
  double course = 0;  // degrees, true
  double speed = 0;   // knots
};

// An intercept longer than this many miles leaves the line's straight piece too far from the
// fix: the lines are reduced again from the first fix.
inline constexpr double LongestIntercept = 30;  // nautical miles
// Lines crossing at a smaller angle give a fix that a small error moves far.
inline constexpr double SmallestCrossing = 30;  // degrees
// Lines closer to parallel than this give no fix at all.
inline constexpr double ParallelCrossing = 0.5;  // degrees

// The dead-reckoning position at a moment from the one at the last sight's moment.
ChartPoint PositionAt(const ChartPoint& last, double lastMjd, double mjd, const ShipRun& run);

// The lines of the sights reduced from the position of each one's moment, the last one's given.
std::vector<PositionLine> LinesFrom(const std::vector<SightForFix>& sights, const ChartPoint& last,
                                    const ShipRun& run);

struct SightFix {
  std::vector<PositionLine> lines;  // as plotted: from the DR, or from the first fix (iterated)
  bool iterated = false;            // an intercept from the DR was longer than LongestIntercept
  std::optional<ChartPoint> fix;    // none: the lines are (nearly) parallel
  double crossing = 0;              // degrees: the widest angle at which two lines cross
  // From the fix: the root mean square and the largest of the lines' distances, miles.
  double spread = 0;
  double largestDistance = 0;
};

// Two or more sights in the order of their moments, the dead-reckoning position at the last one.
SightFix FixOfSights(const std::vector<SightForFix>& sights, const ChartPoint& dr,
                     const ShipRun& run);

}  // namespace ortivo::precise
