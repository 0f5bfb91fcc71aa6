#include <cmath>

#include "engine/azimuth_grid.h"

namespace ortivo {

SummedAzimuthGrid SumAzimuthGrid() {
  SummedAzimuthGrid grid;
  const double pastTheEnd = WalkGrid([&grid](double angle) {
    grid.angles.push_back(angle);
    return false;
  });
  grid.angles.push_back(pastTheEnd);
  for (std::size_t k = 0; k + 1 < grid.angles.size(); ++k) {
    if (std::fabs(grid.angles[k]) < std::fabs(grid.angles[grid.peak])) grid.peak = k;
  }
  return grid;
}

}  // namespace ortivo
