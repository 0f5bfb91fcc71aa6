#include "engine/azimuth_grid.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace ortivo {
namespace {

// The table written at build time is the grid the literal scan walks: one walk compares every
// angle bit for bit (so -0 and 0 would differ), then the one past the end, and finds the angle
// nearest 0 that bounds the search.
TEST(AzimuthGrid, TableHoldsTheWalkedAnglesBitForBit) {
  const AzimuthGridTable& grid = AzimuthGrid();
  const auto matches = [&grid](std::size_t k, double angle) {
    return k < grid.angles.size() &&
           std::bit_cast<std::uint64_t>(grid.angles[k]) == std::bit_cast<std::uint64_t>(angle);
  };
  std::size_t count = 0;
  std::size_t nearestZero = 0;
  const double pastTheEnd = WalkGrid([&](double angle) {
    if (!matches(count, angle)) return true;  // the walk stops at the first difference
    if (std::fabs(angle) < std::fabs(grid.angles[nearestZero])) nearestZero = count;
    ++count;
    return false;
  });
  ASSERT_TRUE(matches(count, pastTheEnd)) << "first difference at index " << count;
  EXPECT_EQ(grid.angles.size(), count + 1);
  EXPECT_EQ(grid.peak, nearestZero);
  EXPECT_LT(std::fabs(grid.angles[grid.peak]), GridStep / 2);
}

// The search of the azimuth starts next to its answer, mostly just before it; from any start, on
// either side or at the ends, it ends at the first qualifying index.
TEST(AzimuthGrid, TheFirstQualifyingIndexIsFoundFromAnyStart) {
  const auto qualifies = [](std::size_t k) { return k >= 1234; };
  for (const std::size_t start : {0, 1, 1233, 1234, 1235, 99999}) {
    EXPECT_EQ(FirstQualifyingFrom(start, qualifies), 1234u) << start;
  }
  EXPECT_EQ(FirstQualifyingFrom(5, [](std::size_t) { return true; }), 0u);
}

}  // namespace
}  // namespace ortivo
