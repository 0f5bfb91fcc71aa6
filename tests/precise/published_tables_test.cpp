// The precise day against published tables (tests/data/precise/published_days.tsv, each source
// named in its header). The tables print times rounded to the minute: each of ours lies within
// half that minute of the printed time, plus the agreement asked of the precise day (half a minute
// for rising and setting, a minute for twilight). The run prints the largest difference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "precise/precise_day.h"
#include "reference_rows.h"

namespace ortivo::precise {
namespace {

inline constexpr double TableRounding = 30;      // seconds: half the printed minute
inline constexpr double RiseSetAgreement = 30;   // seconds
inline constexpr double TwilightAgreement = 60;  // seconds

std::optional<double> EventOf(const PreciseDay& day, const std::string& event) {
  if (event == "rise") return day.sun.up;
  if (event == "set") return day.sun.down;
  if (event == "civil_begin") return day.civil.up;
  if (event == "civil_end") return day.civil.down;
  if (event == "nautical_begin") return day.nautical.up;
  if (event == "nautical_end") return day.nautical.down;
  if (event == "astronomical_begin") return day.astronomical.up;
  if (event == "astronomical_end") return day.astronomical.down;
  ADD_FAILURE() << "no event " << event;
  return std::nullopt;
}

TEST(PublishedTables, EveryPrintedTimeIsOursToTheMinute) {
  const std::vector<ReferenceRow> rows = ReadReferenceRows("published_days.tsv");
  ASSERT_GT(rows.size(), 50u);
  double largest = 0;
  std::string largestWhere;
  for (const ReferenceRow& row : rows) {
    PreciseRequest request;
    std::sscanf(row.Text("date").c_str(), "%d-%d-%d", &request.year, &request.month, &request.day);
    request.latitude = row.Number("latitude");
    request.longitude = row.Number("longitude");
    request.clockOffset = row.Number("offset");
    int hour = 0, minute = 0;
    std::sscanf(row.Text("time").c_str(), "%d:%d", &hour, &minute);
    const double printed = hour * 3600.0 + minute * 60.0;

    const PreciseOutcome outcome = ComputePreciseDay(request);
    ASSERT_TRUE(outcome.day);
    const std::string& event = row.Text("event");
    const std::optional<double> ours = EventOf(*outcome.day, event);
    const std::string where = row.Text("source") + " " + row.Text("date") + " " + event;
    ASSERT_TRUE(ours) << where;
    const bool twilight = event != "rise" && event != "set";
    const double difference = std::fabs(*ours - printed);
    EXPECT_LE(difference, TableRounding + (twilight ? TwilightAgreement : RiseSetAgreement))
        << where << ": " << *ours << " s against the printed " << row.Text("time");
    if (difference > largest) {
      largest = difference;
      largestWhere = where;
    }
  }
  std::printf("largest difference from a printed minute: %.1f s (%s)\n", largest,
              largestWhere.c_str());
}

}  // namespace
}  // namespace ortivo::precise
