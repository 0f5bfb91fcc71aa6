// The grid of angles the azimuth of rising is searched on, shared by the table written at build
// time (azimuth_grid_generator.cpp) and the literal scan that is its reference.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/arithmetic.h"  // refuses a fast-math build: the sums below must be exact

namespace ortivo {

// From -180 degrees in steps of 0.001, each angle the previous one plus the step in double
// precision, so the angles drift slightly from the exact thousandths.
inline constexpr double GridStart = -180;
inline constexpr double GridEnd = 180;
inline constexpr double GridStep = 0.001;

// Walks the grid in order and stops at the first angle for which stop(angle) is true; past the
// last angle it returns the first one beyond GridEnd, which stop never sees.
template <typename Stop>
double WalkGrid(Stop stop) {
  double a = GridStart;
  while (a <= GridEnd) {
    if (stop(a)) break;
    a = a + GridStep;
  }
  return a;
}

// The first index for which qualifies(index) is true, where every index after a qualifying one
// qualifies too and some index at or after start does: found from start in either direction.
template <typename Qualifies>
std::size_t FirstQualifyingFrom(std::size_t start, Qualifies qualifies) {
  std::size_t k = start;
  while (k > 0 && qualifies(k - 1)) --k;
  while (!qualifies(k)) ++k;
  return k;
}

// The angles the walk tests, then the first one past the end, and the index of the angle nearest
// 0: cosines rise up to it, then fall.
struct AzimuthGridTable {
  std::span<const double> angles;
  std::size_t peak = 0;
};

// The program's table: written at build time into the native program (azimuth_grid_generator.cpp),
// summed at the first call in the WebAssembly page, whose download it would otherwise triple.
const AzimuthGridTable& AzimuthGrid();

// The same angles and peak, summed now: what both of those are made of.
struct SummedAzimuthGrid {
  std::vector<double> angles;
  std::size_t peak = 0;
};
SummedAzimuthGrid SumAzimuthGrid();

}  // namespace ortivo
