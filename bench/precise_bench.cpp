// The precise day against the old one: one date of Moscow by each, a polar night with its search
// for the next rising, and one evaluation of the Sun's apparent place, the unit of the precise
// day's cost.
#include <benchmark/benchmark.h>

#include "engine/calendar.h"
#include "engine/day_kind.h"
#include "precise/precise_day.h"
#include "precise/sun_position.h"
#include "precise/sun_table.h"

namespace ortivo {
namespace {

constexpr double Latitude = 55.75;
constexpr double Longitude = 37 + 37 / 60.0;
constexpr double ClockOffset = 3;

void OldDay(benchmark::State& state) {
  ObserverInput in;
  in.day = 15;
  in.month = 12;
  in.year = 2009;
  in.latitude = Latitude;
  in.longitude = Longitude;
  in.longitudeHours = Longitude / 15;
  in.zone = 3;
  in.clockOffset = ClockOffset;
  const DayNumbers numbers = ComputeDayNumbers(in.day, in.month, in.year).value();
  RisingAzimuth(0, 0);  // the grid's pages are read in once, before timing
  for (auto _ : state) benchmark::DoNotOptimize(ComputeDay(in, numbers));
}
BENCHMARK(OldDay)->Unit(benchmark::kMicrosecond);

void PreciseDay(benchmark::State& state) {
  const precise::PreciseRequest request{.year = 2009,
                                        .month = 12,
                                        .day = 15,
                                        .latitude = Latitude,
                                        .longitude = Longitude,
                                        .clockOffset = ClockOffset};
  for (auto _ : state) benchmark::DoNotOptimize(precise::ComputePreciseDay(request));
}
BENCHMARK(PreciseDay)->Unit(benchmark::kMicrosecond);

// 70 degrees north at the winter solstice: the day, then the days to the first rising.
void PrecisePolarNight(benchmark::State& state) {
  const precise::PreciseRequest request{
      .year = 2009, .month = 12, .day = 21, .latitude = 70, .longitude = 25, .clockOffset = 2};
  for (auto _ : state) benchmark::DoNotOptimize(precise::ComputePreciseDay(request));
}
BENCHMARK(PrecisePolarNight)->Unit(benchmark::kMillisecond);

// The 365 days of a year, as ortivo year --precise computes them beside the program's.
void PreciseYear(benchmark::State& state) {
  constexpr int DaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth[month - 1]; ++day) {
        benchmark::DoNotOptimize(precise::ComputePreciseDay({.year = 2009,
                                                             .month = month,
                                                             .day = day,
                                                             .latitude = Latitude,
                                                             .longitude = Longitude,
                                                             .clockOffset = ClockOffset}));
      }
    }
  }
}
BENCHMARK(PreciseYear)->Unit(benchmark::kMillisecond);

// The same year as one run computes it: one ephemeris shared by its days.
void PreciseYearOfOneRun(benchmark::State& state) {
  constexpr int DaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (auto _ : state) {
    precise::PreciseEphemeris ephemeris;
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth[month - 1]; ++day) {
        benchmark::DoNotOptimize(precise::ComputePreciseDay({.year = 2009,
                                                             .month = month,
                                                             .day = day,
                                                             .latitude = Latitude,
                                                             .longitude = Longitude,
                                                             .clockOffset = ClockOffset,
                                                             .horizon = {},
                                                             .civilAltitude = -6,
                                                             .targets = {}},
                                                            ephemeris));
      }
    }
  }
}
BENCHMARK(PreciseYearOfOneRun)->Unit(benchmark::kMillisecond);

// The Sun's place between the daily nodes, with the nodes already made.
void SunInterpolatedPlace(benchmark::State& state) {
  const precise::GroundPlace place{.latitude = 0.973, .longitude = 0.656};
  precise::SunTable table;
  precise::Instant instant{.utMjd = 55180.25, .deltaTSeconds = 66.7};
  for (auto _ : state) {
    benchmark::DoNotOptimize(precise::SunSeenInterpolated(table, place, instant));
    instant.utMjd = instant.utMjd < 55181 ? instant.utMjd + 1e-4 : 55180.25;
  }
}
BENCHMARK(SunInterpolatedPlace)->Unit(benchmark::kMicrosecond);

void SunApparentPlace(benchmark::State& state) {
  const precise::GroundPlace place{.latitude = 0.973, .longitude = 0.656};
  precise::Instant instant{.utMjd = 55180.25, .deltaTSeconds = 66.7};
  for (auto _ : state) {
    benchmark::DoNotOptimize(precise::SunSeenFrom(place, instant));
    instant.utMjd += 1e-4;
  }
}
BENCHMARK(SunApparentPlace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ortivo
