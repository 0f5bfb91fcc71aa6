// A watch's table row by row against the single moment's answer at the same instant, as text:
// random tables of random places and steps, and moments placed on the rounding boundaries of the
// printed digits, where an interpolated value could print another digit.
#include "cli/commands/sun_watch_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/arithmetic.h"
#include "formats/sun_formats.h"

namespace ortivo {
namespace {

SunAnswer SingleMoment(const precise::SunMomentRequest& moment) {
  SunQuestion question;
  question.moment = moment;
  return AnswerSun(question, '.');
}

// The row's CSV (with either decimal separator) and JSON against the single moment's.
void ExpectRowIsTheMoment(WatchRows& rows, const precise::SunMomentRequest& moment) {
  const SunAnswer row = AnswerWatchRow(rows, moment, '.');
  const SunAnswer single = SingleMoment(moment);
  ASSERT_TRUE(row.sun && single.sun);
  for (const char separator : {'.', ','}) {
    const CsvDialect dialect = CsvDialectOf(separator);
    EXPECT_EQ(SunCsvRow(row, dialect), SunCsvRow(single, dialect)) << moment.seconds;
  }
  const SunContext context{"Europe/Moscow", std::nullopt};
  EXPECT_EQ(SunJson(row, context), SunJson(single, context));
}

TEST(SunWatchRows, EveryRowOfRandomTablesIsTheSingleMomentsAnswer) {
  std::mt19937 random(1512);
  for (int table = 0; table < 60; ++table) {
    const auto uniform = [&](double low, double high) {
      return std::uniform_real_distribution<double>(low, high)(random);
    };
    const int step = 1 + static_cast<int>(random() % 3599);
    WatchRows rows = WatchRowsEvery(step);
    ASSERT_TRUE(rows.shareNodes);
    precise::SunMomentRequest moment{.year = 1901 + static_cast<int>(random() % 199),
                                     .month = 1 + static_cast<int>(random() % 12),
                                     .day = 1 + static_cast<int>(random() % 28),
                                     .seconds = 0,
                                     .latitude = RoundToDecimals(uniform(-89.9, 89.9), 4),
                                     .longitude = RoundToDecimals(uniform(-180, 180), 4),
                                     .clockOffset = std::round(uniform(-12, 14)),
                                     .horizon = {.heightOfEye = std::floor(uniform(0, 40))}};
    const int first = static_cast<int>(random() % 86400);
    for (int row = 0; row < 150 && first + row * step <= 86400; ++row) {
      moment.seconds = first + row * step;
      ExpectRowIsTheMoment(rows, moment);
    }
  }
}

// The moment of a day at which a value of the full chain crosses a rounding boundary of its
// printed digits, by bisection on the clock to far below a microsecond.
double BoundaryCrossing(precise::SunMomentRequest moment, double (*value)(const SunAnswer&),
                        int decimals, double from, double to) {
  const auto rounded = [&](double seconds) {
    moment.seconds = seconds;
    return RoundToDecimals(value(SingleMoment(moment)), decimals);
  };
  const double start = rounded(from);
  for (int i = 0; i < 60 && to - from > 1e-12; ++i) {
    const double middle = (from + to) / 2;
    (rounded(middle) == start ? from : to) = middle;
  }
  return from;
}

double Declination(const SunAnswer& a) { return a.sun->declination; }
double EquationOfTime(const SunAnswer& a) { return a.sun->equationOfTime; }
double TrueAltitude(const SunAnswer& a) { return a.sun->trueAltitude; }
double LocalHourAngle(const SunAnswer& a) { return a.sun->localHourAngle; }

// The values that change slowest cross a boundary between two instants a double can tell apart
// (UT as a Modified Julian Date, 0.6 us apart) by less than the interpolation's difference: the
// declination near an equinox, the equation of time, the altitude near the meridian.
TEST(SunWatchRows, RowsOnTheRoundingBoundariesAreTheSingleMomentsAnswer) {
  struct Field {
    double (*value)(const SunAnswer&);
    int decimals;
  };
  const Field fields[] = {
      {Declination, 4}, {EquationOfTime, 2}, {TrueAltitude, 4}, {LocalHourAngle, 4}};
  std::mt19937 random(2009);
  int crossings = 0;
  for (int i = 0; i < 160; ++i) {
    const precise::SunMomentRequest day{.year = 1901 + static_cast<int>(random() % 199),
                                        .month = random() % 2 == 0 ? 3 : 9,
                                        .day = 15 + static_cast<int>(random() % 12),
                                        .seconds = 0,
                                        .latitude = -60 + static_cast<double>(random() % 120),
                                        .longitude = -180 + static_cast<double>(random() % 360),
                                        .clockOffset = 0,
                                        .horizon = {}};
    const Field& field = fields[i % std::size(fields)];
    // The Sun near the place's meridian, where its altitude changes slowest.
    precise::SunMomentRequest moment = day;
    moment.seconds = 43200;
    const double noon =
        43200 +
        std::remainder(-day.longitude - SingleMoment(moment).sun->greenwichHourAngle, 360) * 240;
    const double second = std::floor(noon) - 30 + static_cast<double>(random() % 60);
    moment.seconds = second;
    const double before = RoundToDecimals(field.value(SingleMoment(moment)), field.decimals);
    moment.seconds = second + 1;
    if (!(second >= 0 && second + 1 <= 86400) ||
        RoundToDecimals(field.value(SingleMoment(moment)), field.decimals) == before) {
      continue;
    }
    ++crossings;
    const double at = BoundaryCrossing(day, field.value, field.decimals, second, second + 1);
    WatchRows rows = WatchRowsEvery(1);
    for (double apart = -2e-6; apart <= 2e-6; apart += 1e-7) {
      moment.seconds = at + apart;
      ExpectRowIsTheMoment(rows, moment);
    }
  }
  EXPECT_GT(crossings, 10);  // the search found boundaries to test
}

// The interpolation's bounds are taken for the row only where every printed text of them is the
// same: a bearing on each side of a tenth prints alike to four decimals but not in the
// semicircular form (N 134,5° E against N 134,6° E), which interpolated rows almost never meet.
TEST(SunWatchRows, BoundsPrintAlikeOnlyWhereTheirSemicircularBearingsDo) {
  const struct {
    double low, high;
    bool alike;
  } cases[] = {{134.54999999, 134.55000001, false},
               {134.54000001, 134.54000002, true},
               {359.94999999, 359.95000001, false},  // 359,9 W against 0,0 E
               {179.94999999, 179.95000001, false}};
  for (const auto& c : cases) {
    precise::SunAtMoment low, high;
    low.bearing = c.low;
    high.bearing = c.high;
    EXPECT_EQ(PrintsAlike(low, high), c.alike) << c.low << " " << c.high;
  }
}

TEST(SunWatchRows, RowsAnHourApartOrMoreAreComputedInFull) {
  EXPECT_TRUE(WatchRowsEvery(3599).shareNodes);
  EXPECT_FALSE(WatchRowsEvery(3600).shareNodes);
  WatchRows rows = WatchRowsEvery(3600);
  ExpectRowIsTheMoment(rows, {.year = 2009, .month = 6, .day = 1, .seconds = 3600});
  EXPECT_TRUE(rows.nodes.nodes.empty());
}

}  // namespace
}  // namespace ortivo
