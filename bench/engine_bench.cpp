// The azimuth search against the literal scan it replaces. The engine over a whole year is in the
// report's benchmark, through the days of the year run.
#include <benchmark/benchmark.h>

#include "engine/day_kind.h"

namespace ortivo {
namespace {

// Moscow in December: a crossing near the middle of the first half of the grid.
constexpr double Declination = -23.28;
constexpr double Latitude = 55.75;

void AzimuthByLiteralScan(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RisingAzimuthByScan(Declination, Latitude));
}
BENCHMARK(AzimuthByLiteralScan)->Unit(benchmark::kMicrosecond);

void AzimuthByBinarySearch(benchmark::State& state) {
  RisingAzimuth(Declination, Latitude);  // the table's pages are read in once, before timing
  for (auto _ : state) benchmark::DoNotOptimize(RisingAzimuth(Declination, Latitude));
}
BENCHMARK(AzimuthByBinarySearch)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace ortivo
