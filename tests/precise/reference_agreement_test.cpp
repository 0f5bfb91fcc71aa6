// The precise day against astronomy-engine (tests/data/precise/astronomy_engine_days.tsv, written
// by tests/precise/reference/make_reference.js): rising, setting and transit within half a minute,
// twilights within a minute, at latitudes up to 60 degrees. The run prints the largest difference
// of each event, and the 99th percentile of the times' differences, which stays within a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "precise/precise_day.h"
#include "reference_rows.h"

namespace ortivo::precise {
namespace {

inline constexpr double RiseSetTolerance = 30;        // seconds
inline constexpr double TwilightTolerance = 60;       // seconds
inline constexpr double DeclinationTolerance = 0.01;  // degrees
inline constexpr double AzimuthTolerance = 0.05;      // degrees
inline constexpr double TimesP99Tolerance = 1;        // seconds
inline constexpr double Percentile = 0.99;
inline constexpr double DayStart = -0.5, DayEnd = 86399.5;  // seconds: the window of a date

PreciseRequest RequestOf(const ReferenceRow& row) {
  PreciseRequest request;
  std::sscanf(row.Text("date").c_str(), "%d-%d-%d", &request.year, &request.month, &request.day);
  request.latitude = row.Number("latitude");
  request.longitude = row.Number("longitude");
  request.clockOffset = row.Number("offset");
  return request;
}

struct Largest {
  double difference = 0;
  std::string where;
  std::vector<double>* all = nullptr;  // every difference of the times, for the percentile
};

// One event of one row: both there and within the tolerance, or only one there and that one so
// near the date's edge that the other method puts it on the next or the previous date.
void Compare(const char* event, std::optional<double> ours, std::optional<double> reference,
             double tolerance, const ReferenceRow& row, Largest& largest) {
  const std::string where = std::string(event) + " at line " + std::to_string(row.line) + " (" +
                            row.Text("latitude") + ", " + row.Text("date") + ")";
  if (ours && reference) {
    const double difference = std::fabs(*ours - *reference);
    EXPECT_LE(difference, tolerance) << where << ": " << *ours << " s against " << *reference;
    if (largest.all != nullptr) largest.all->push_back(difference);
    if (difference > largest.difference) largest.difference = difference, largest.where = where;
    return;
  }
  if (!ours && !reference) return;
  const double only = ours ? *ours : *reference;
  EXPECT_TRUE(only - DayStart <= tolerance || DayEnd - only <= tolerance)
      << where << ": " << (ours ? "only ours, " : "only the reference's, ") << only << " s";
}

TEST(ReferenceAgreement, EveryDayOfTheTableAgreesWithAstronomyEngine) {
  const std::vector<ReferenceRow> rows = ReadReferenceRows("astronomy_engine_days.tsv");
  ASSERT_GT(rows.size(), 100u);
  std::vector<double> times;
  Largest rise{.all = &times}, set{.all = &times}, transit{.all = &times}, civil{.all = &times},
      nautical{.all = &times}, astronomical{.all = &times}, declination, azimuth;
  for (const ReferenceRow& row : rows) {
    const PreciseOutcome outcome = ComputePreciseDay(RequestOf(row));
    ASSERT_TRUE(outcome.day) << "line " << row.line;
    const PreciseDay& day = *outcome.day;
    Compare("rise", day.sun.up, row.Seconds("rise"), RiseSetTolerance, row, rise);
    Compare("set", day.sun.down, row.Seconds("set"), RiseSetTolerance, row, set);
    Compare("transit", day.transit, row.Seconds("transit"), RiseSetTolerance, row, transit);
    Compare("civil begin", day.civil.up, row.Seconds("civil_begin"), TwilightTolerance, row, civil);
    Compare("civil end", day.civil.down, row.Seconds("civil_end"), TwilightTolerance, row, civil);
    Compare("nautical begin", day.nautical.up, row.Seconds("nautical_begin"), TwilightTolerance,
            row, nautical);
    Compare("nautical end", day.nautical.down, row.Seconds("nautical_end"), TwilightTolerance, row,
            nautical);
    Compare("astronomical begin", day.astronomical.up, row.Seconds("astronomical_begin"),
            TwilightTolerance, row, astronomical);
    Compare("astronomical end", day.astronomical.down, row.Seconds("astronomical_end"),
            TwilightTolerance, row, astronomical);
    Compare("declination", day.declinationAtRise, row.Seconds("declination"), DeclinationTolerance,
            row, declination);
    Compare("azimuth", day.azimuthAtRise, row.Seconds("azimuth"), AzimuthTolerance, row, azimuth);
  }
  for (const auto& [name, largest] : {std::pair{"rise", rise},
                                      {"set", set},
                                      {"transit", transit},
                                      {"civil", civil},
                                      {"nautical", nautical},
                                      {"astronomical", astronomical},
                                      {"declination", declination},
                                      {"azimuth", azimuth}}) {
    std::printf("largest difference, %s: %.4g (%s)\n", name, largest.difference,
                largest.where.c_str());
  }
  ASSERT_FALSE(times.empty());
  std::sort(times.begin(), times.end());
  const double p99 = times[static_cast<std::size_t>(Percentile * (times.size() - 1))];
  std::printf("times: %zu differences, p99 %.3f s, median %.3f s\n", times.size(), p99,
              times[times.size() / 2]);
  EXPECT_LE(p99, TimesP99Tolerance);
}

}  // namespace
}  // namespace ortivo::precise
