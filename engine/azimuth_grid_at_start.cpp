// The WebAssembly page's table: the 360,000 sums take about a millisecond there, where the written
// table would be 2.9 MB of the page's download.
#include "engine/azimuth_grid.h"

namespace ortivo {

const AzimuthGridTable& AzimuthGrid() {
  static const SummedAzimuthGrid summed = SumAzimuthGrid();
  static const AzimuthGridTable table{summed.angles, summed.peak};
  return table;
}

}  // namespace ortivo
