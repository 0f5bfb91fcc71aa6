#include "present/precise_lines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/arithmetic.h"
#include "engine/clock_shift.h"
#include "engine/julian.h"
#include "engine/units.h"
#include "present/day_words.h"
#include "present/moment_text.h"

namespace ortivo {

namespace {

constexpr int DifferenceDecimals = 1;  // minutes
constexpr int AngleDecimals = 2;       // degrees, as the window shows them

std::string Signed(double value, int decimals, char separator) {
  const double rounded = RoundToDecimals(value, decimals);
  return (rounded > 0 ? "+" : "") + NumberText(rounded == 0 ? 0 : rounded, separator);
}

std::string ProgramTimeText(const ClockTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(t.hour), static_cast<int>(t.minute));
  return std::string(text) + EventDayWords(t.dayOffset()) +
         std::string(ClockReadingWords(t.reading));
}

// The clock in force at a precise instant, seconds from the date's midnight on the day's clock.
InstantClock InstantClockOf(double seconds, const InstantClockAt& clockAt) {
  return clockAt ? clockAt(seconds / SecondsPerMinute) : InstantClock{};
}

std::string PreciseTimeText(double seconds, const InstantClockAt& clockAt = {}) {
  const InstantClock clock = InstantClockOf(seconds, clockAt);
  const precise::DayTime t = precise::DayTimeOf(seconds + clock.change * SecondsPerMinute);
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", t.time.hour, t.time.minute, t.time.second);
  return text + EventDayWords(t.dayOffset) + std::string(ClockReadingWords(clock.reading));
}

// What a day without the event says instead of a time, by where the Sun stays against the altitude.
std::string_view AbsentText(precise::DaySide side, bool rising) {
  if (side == precise::DaySide::AlwaysAbove) return rising ? "полярный день" : "всю ночь";
  if (side == precise::DaySide::AlwaysBelow) return rising ? "полярная ночь" : "не наступают";
  return "не в эту дату";
}

struct EventLine {
  std::string_view name;
  const ClockTime* program;  // none: the program has no such event that day
  std::optional<double> precise;
  precise::DaySide side;
  bool rising;  // the rising altitude rather than a twilight
};

std::string LineOf(const EventLine& e, char separator, const InstantClockAt& clockAt) {
  std::string line = std::string(e.name) + ": ";
  line += e.program ? ProgramTimeText(*e.program) : "нет";
  line += " | ";
  line +=
      e.precise ? PreciseTimeText(*e.precise, clockAt) : std::string(AbsentText(e.side, e.rising));
  if (e.program && e.precise) {
    // The difference of the two times as shown: the precise one to its second.
    const double shownSeconds = RoundHalfEven(*e.precise);
    const double d = MinutesBetween(MinutesOfDay(*e.program), shownSeconds);
    line += " | " + Signed(d, DifferenceDecimals, separator) + " мин";
  }
  return line;
}

std::string AngleLine(std::string_view name, std::optional<double> program,
                      std::optional<double> precise, char separator) {
  auto text = [&](const std::optional<double>& v) {
    return v ? NumberText(RoundToDecimals(*v, AngleDecimals), separator) : std::string("нет");
  };
  // Neither opinion has the angle: one word says so.
  if (!program && !precise) return std::string(name) + ": нет";
  std::string line = std::string(name) + ": " + text(program) + " | " + text(precise) + " град";
  if (program && precise)
    line += " | " + Signed(*precise - *program, AngleDecimals, separator) + " град";
  return line;
}

std::string PreciseAngleLine(std::string_view name, std::optional<double> precise, char separator) {
  // Without the angle the line says so in one word, with no unit after it.
  if (!precise) return std::string(name) + " (точный расчёт): нет";
  return std::string(name) +
         " (точный расчёт): " + NumberText(RoundToDecimals(*precise, AngleDecimals), separator) +
         " град";
}

std::string PaddedDateText(const precise::CalendarDay& d) {
  return PaddedDateText(CalendarDate{static_cast<double>(d.day), static_cast<double>(d.month),
                                     static_cast<double>(d.year)});
}

}  // namespace

std::string_view PreciseKindWord(const precise::PreciseDay& day) {
  if (day.sun.side == precise::DaySide::AlwaysAbove) return KindWord(DayKind::PolarDay);
  if (day.sun.side == precise::DaySide::AlwaysBelow) return KindWord(DayKind::PolarNight);
  return KindWord(DayKind::Ordinary);
}

precise::PreciseRequest PreciseRequestOf(const ObserverInput& input,
                                         const precise::ObserverHorizon& horizon) {
  return {.year = static_cast<int>(input.year),
          .month = input.month,
          .day = input.day,
          .latitude = input.latitude,
          .longitude = input.longitude,
          .clockOffset = input.clockOffset,
          .horizon = horizon,
          .civilAltitude = static_cast<double>(input.twilightAltitude),
          .targets = {}};
}

double MinutesBetween(double programMinutes, double preciseSeconds) {
  // In seconds, whole numbers for the shown times, so that 9 s are 0.15 min and not a hair less.
  return (preciseSeconds - programMinutes * SecondsPerMinute) / SecondsPerMinute;
}

std::string PreciseIsoTime(double seconds, double julianNoon, double shownOffset,
                           const InstantClockAt& clockAt) {
  const InstantClock clock = InstantClockOf(seconds, clockAt);
  return PreciseIsoTime(seconds + clock.change * SecondsPerMinute, julianNoon,
                        shownOffset + clock.change / static_cast<double>(MinutesPerHour));
}

precise::DayTime PreciseDayTime(double seconds, const InstantClockAt& clockAt) {
  return precise::DayTimeOf(seconds + InstantClockOf(seconds, clockAt).change * SecondsPerMinute);
}

std::string PreciseIsoTime(double seconds, double julianNoon, double shownOffset) {
  const precise::DayTime t = precise::DayTimeOf(seconds);
  const int ofDay =
      (t.time.hour * MinutesPerHour + t.time.minute) * SecondsPerMinute + t.time.second;
  return IsoDate(JulianDateToCalendar(julianNoon + t.dayOffset)) + "T" + ClockSecondsText(ofDay) +
         IsoOffset(shownOffset);
}

precise::EventTargets PreciseTargetsOf(const DayEvents& program) {
  if (program.polar()) return {};
  const auto at = [](const ClockTime& t) { return MinutesOfDay(t) * SecondsPerMinute; };
  const auto twilight = [&](const Twilight& t) {
    if (!t.happens()) return precise::CrossingTargets{};
    return precise::CrossingTargets{.up = at(t.begin), .down = at(t.end)};
  };
  return {.sun = {.up = at(program.rise), .down = at(program.set)},
          .civil = twilight(program.civil),
          .nautical = twilight(program.nautical),
          .astronomical = twilight(program.astronomical),
          .transit = at(program.transit)};
}

double MinutesOfDay(const ClockTime& time) { return DayClockMinutes(time); }

std::vector<std::string> ComposePreciseLines(const DayEvents& program, const precise::PreciseDay& p,
                                             char separator, const InstantClockAt& clockAt) {
  const bool times = !program.polar();
  auto when = [&](const ClockTime& t, bool happens) { return times && happens ? &t : nullptr; };

  std::vector<std::string> lines;
  lines.push_back("Программа | точный расчёт (ERFA), высота глаза " +
                  NumberText(p.horizon.heightOfEye, separator) + " м | разница");
  const EventLine events[] = {
      {"Восход солнца", when(program.rise, true), p.sun.up, p.sun.side, true},
      {"Заход солнца", when(program.set, true), p.sun.down, p.sun.side, true},
      {"Кульминация", when(program.transit, true), p.transit, precise::DaySide::Crosses, true},
      {"Начало гражданских сумерек", when(program.civil.begin, program.civil.happens()), p.civil.up,
       p.civil.side, false},
      {"Конец гражданских сумерек", when(program.civil.end, program.civil.happens()), p.civil.down,
       p.civil.side, false},
      {"Начало навигационных сумерек", when(program.nautical.begin, program.nautical.happens()),
       p.nautical.up, p.nautical.side, false},
      {"Конец навигационных сумерек", when(program.nautical.end, program.nautical.happens()),
       p.nautical.down, p.nautical.side, false},
      {"Начало астрономических сумерек",
       when(program.astronomical.begin, program.astronomical.happens()), p.astronomical.up,
       p.astronomical.side, false},
      {"Конец астрономических сумерек",
       when(program.astronomical.end, program.astronomical.happens()), p.astronomical.down,
       p.astronomical.side, false},
  };
  for (const EventLine& e : events) lines.push_back(LineOf(e, separator, clockAt));
  lines.push_back(AngleLine("Склонение Солнца",
                            times ? std::optional(program.declinationAtRise) : std::nullopt,
                            p.declinationAtRise, separator));
  lines.push_back(AngleLine("Азимут восхода",
                            times ? std::optional(program.risingAzimuth) : std::nullopt,
                            p.azimuthAtRise, separator));
  // The program has no setting azimuth and its culmination is that of its twilight rules: these
  // two come from the precise day alone.
  lines.push_back(PreciseAngleLine("Азимут захода", p.azimuthAtSet, separator));
  lines.push_back(PreciseAngleLine("Высота в верхней кульминации", p.altitudeAtTransit, separator));
  if (p.nextRising) {
    lines.push_back("Следующий восход: " + PaddedDateText(p.nextRising->date) + " в " +
                    PreciseTimeText(p.nextRising->seconds));
  }
  if (p.outsideEphemeris) {
    lines.push_back(std::string(OutsideEphemerisLine));
  }
  return lines;
}

PreciseComparison ComparePreciseDay(const ObserverInput& input, const DayEvents& program,
                                    const precise::ObserverHorizon& horizon, char separator) {
  precise::PreciseRequest request = PreciseRequestOf(input, horizon);
  request.targets = PreciseTargetsOf(program);
  const precise::PreciseOutcome outcome = precise::ComputePreciseDay(request);
  if (!outcome.day) return {{}, std::string(precise::PreciseErrorText(*outcome.error))};
  return {ComposePreciseLines(program, *outcome.day, separator), std::nullopt};
}

}  // namespace ortivo
