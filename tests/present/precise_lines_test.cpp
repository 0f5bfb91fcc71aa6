// The two opinions side by side: the request taken from the validated input, the line of each
// event with both times and the difference, and the words of the days the precise Sun does not
// rise or set.
#include "present/precise_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/day_kind.h"
#include "input/observer_reading.h"

namespace ortivo {
namespace {

ObserverInput Input(std::int16_t day, std::int16_t month, double year, double latitude,
                    double longitude, std::int16_t zone) {
  ObserverInput in;
  in.day = day, in.month = month, in.year = year;
  in.latitude = latitude, in.longitude = longitude, in.longitudeHours = longitude / 15;
  in.zone = zone, in.clockOffset = zone;
  return in;
}

DayEvents ProgramDay(const ObserverInput& in) {
  return ComputeDay(in, *ComputeDayNumbers(in.day, in.month, in.year));
}

TEST(PreciseLines, TheRequestIsTheValidatedInputWithTheHeightOfEye) {
  ObserverInput in = Input(15, 6, 2009, 55.75, 37.6, 3);
  in.summerTime = 1, in.clockOffset = 4, in.twilightAltitude = -7;
  const precise::PreciseRequest r = PreciseRequestOf(in, {.heightOfEye = 12.5});
  EXPECT_EQ(r.year, 2009);
  EXPECT_EQ(r.month, 6);
  EXPECT_EQ(r.day, 15);
  EXPECT_DOUBLE_EQ(r.latitude, 55.75);
  EXPECT_DOUBLE_EQ(r.longitude, 37.6);
  EXPECT_DOUBLE_EQ(r.clockOffset, 4);  // zone and summer time
  EXPECT_DOUBLE_EQ(r.horizon.heightOfEye, 12.5);
  EXPECT_DOUBLE_EQ(r.civilAltitude, -7);
}

// Both times are instants from the date's midnight: one of the day after lies past 24 h, one of
// the evening before below 0, and the difference is that of the two instants.
TEST(PreciseLines, AnEventShownOnTheDayAfterIsADayLater) {
  EXPECT_DOUBLE_EQ(MinutesBetween(8 * 60 + 53, (8 * 60 + 53) * 60 + 9), 0.15);
  EXPECT_DOUBLE_EQ(MinutesBetween(24 * 60 + 1, (23 * 60 + 59) * 60), -2);  // program after midnight
  EXPECT_DOUBLE_EQ(MinutesBetween(-2, 60), 3);     // program the evening before
  EXPECT_DOUBLE_EQ(MinutesBetween(-2, -300), -3);  // both the evening before
  // Another night's event is a day off, never folded onto this one.
  EXPECT_DOUBLE_EQ(MinutesBetween(24 * 60 + 2, 532), (532 - 86520) / 60.0);
  ClockTime after{.hour = 0, .minute = 30, .day = EventDay::DayAfter};
  EXPECT_DOUBLE_EQ(MinutesOfDay(after), 24 * 60 + 30);
}

// Moscow, 15 December 2009: the window's rising at 8 h 53 min, the precise one at 8:53:09.
TEST(PreciseLines, EachEventShowsBothOpinionsAndTheDifference) {
  const ObserverInput in = Input(15, 12, 2009, 55.75, 37 + 37.0 / 60, 3);
  const PreciseComparison c = ComparePreciseDay(in, ProgramDay(in), {}, ',');
  ASSERT_FALSE(c.error);
  ASSERT_EQ(c.lines.size(), 14u);
  EXPECT_EQ(c.lines[0], "Программа | точный расчёт (ERFA), высота глаза 0 м | разница");
  EXPECT_EQ(c.lines[1], "Восход солнца: 8:53 | 8:53:09 | +0,2 мин");
  EXPECT_EQ(c.lines[2], "Заход солнца: 15:56 | 15:56:06 | +0,1 мин");
  EXPECT_EQ(c.lines[3], "Кульминация: 12:25 | 12:24:41 | -0,3 мин");
  EXPECT_EQ(c.lines[10], "Склонение Солнца: -23,28 | -23,27 град | +0,01 град");
  EXPECT_EQ(c.lines[11], "Азимут восхода: 134,61 | 132,91 град | -1,7 град");
  // The evening's mirror of the morning, and the noon altitude 90 - 55.75 - 23.27.
  EXPECT_EQ(c.lines[12], "Азимут захода (точный расчёт): 227,06 град");
  EXPECT_EQ(c.lines[13], "Высота в верхней кульминации (точный расчёт): 10,97 град");
}

TEST(PreciseLines, APolarNightSaysSoAndNamesTheNextRising) {
  const ObserverInput in = Input(21, 12, 2009, 70, 25, 2);
  const PreciseComparison c = ComparePreciseDay(in, ProgramDay(in), {}, '.');
  ASSERT_FALSE(c.error);
  EXPECT_EQ(c.lines[1], "Восход солнца: нет | полярная ночь");
  EXPECT_EQ(c.lines[2], "Заход солнца: нет | полярная ночь");
  EXPECT_EQ(c.lines.back().rfind("Следующий восход: ", 0), 0u) << c.lines.back();
  EXPECT_NE(c.lines.back().find(".01.2010 в 12:"), std::string::npos) << c.lines.back();
}

// 60 degrees north at midsummer: nautical twilight never ends, the precise day says so.
TEST(PreciseLines, ATwilightAllNightSaysSo) {
  const ObserverInput in = Input(21, 6, 2009, 60, 30, 3);
  const PreciseComparison c = ComparePreciseDay(in, ProgramDay(in), {}, '.');
  EXPECT_EQ(c.lines[6], "Начало навигационных сумерек: нет | всю ночь");
  EXPECT_EQ(c.lines[7], "Конец навигационных сумерек: нет | всю ночь");
}

// Each precise event is the one of the program's night, on whichever date it falls, with the day
// said as the program says it: at the instant astronomy-engine 2.1.19 finds, within a second.
TEST(PreciseLines, EachPreciseEventIsThatOfTheProgramsNight) {
  struct Case {
    const char* where;
    ObserverInput in;
    bool rising;
    double reference;       // astronomy-engine's instant, seconds from the date's clock midnight
    std::string lineStart;  // the program's time and the precise day's word
  };
  ObserverInput arkhangelsk = Input(15, 6, 2009, 64 + 32.0 / 60, 40 + 33.0 / 60, 3);
  arkhangelsk.summerTime = 1, arkhangelsk.clockOffset = 4;
  const ObserverInput kem = Input(5, 7, 2024, 66.3, 38 + 20.0 / 60, 3);
  const Case cases[] = {
      // The setting just after midnight (0:00:02.2 of 6 July), not the one of the evening before
      // (0:08:52 of 5 July), and the rising of the same night.
      {"Kem", kem, false, 86400 + 2.2, "Заход солнца: 0:02 назавтра | 0:00:0"},
      {"Kem", kem, true, 54 * 60 + 0.7, "Восход солнца: 0:57 | 0:54:0"},
      // The setting of 15 June at 0:00:23.7 of the 16th: the date itself holds none.
      {"Arkhangelsk", arkhangelsk, false, 86400 + 23.7, "Заход солнца: 0:00 назавтра | 0:00:2"},
  };
  for (const Case& c : cases) {
    const DayEvents program = ProgramDay(c.in);
    precise::PreciseRequest request = PreciseRequestOf(c.in, {});
    request.targets = PreciseTargetsOf(program);
    const precise::PreciseDay day = *precise::ComputePreciseDay(request).day;
    const std::optional<double> seconds = c.rising ? day.sun.up : day.sun.down;
    ASSERT_TRUE(seconds) << c.where;
    EXPECT_NEAR(*seconds, c.reference, 1) << c.where;

    const PreciseComparison comparison = ComparePreciseDay(c.in, program, {}, '.');
    ASSERT_FALSE(comparison.error) << c.where;
    const std::string& line = comparison.lines[c.rising ? 1 : 2];
    EXPECT_EQ(line.rfind(c.lineStart, 0), 0u) << c.where << ": " << line;
    EXPECT_EQ(line.find(" назавтра |", c.lineStart.size()) != std::string::npos, *seconds >= 86400)
        << c.where << ": " << line;
  }
}

// A polar day or night has neither opinion's declination and azimuth at rising: one «нет».
TEST(PreciseLines, AnAngleNeitherOpinionHasIsOneNo) {
  const ObserverInput in = Input(21, 12, 2009, 70, 25, 2);
  const PreciseComparison c = ComparePreciseDay(in, ProgramDay(in), {}, '.');
  EXPECT_EQ(c.lines[10], "Склонение Солнца: нет");
  EXPECT_EQ(c.lines[11], "Азимут восхода: нет");
}

TEST(PreciseLines, ARefusedHeightIsTheMessage) {
  const ObserverInput in = Input(15, 12, 2009, 55.75, 37.6, 3);
  const PreciseComparison c = ComparePreciseDay(in, ProgramDay(in), {.heightOfEye = -3}, '.');
  EXPECT_TRUE(c.lines.empty());
  EXPECT_EQ(c.error, precise::PreciseErrorText(precise::PreciseError::BadHeightOfEye));
}

}  // namespace
}  // namespace ortivo
