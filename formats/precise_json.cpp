#include "formats/precise_json.h"

#include <optional>

#include "engine/arithmetic.h"
#include "present/day_words.h"
#include "present/precise_lines.h"

namespace ortivo {

namespace {

// Degrees as the window shows its angles.
constexpr int AngleDecimals = 2;

// The date and the shown clock that the precise times count from.
struct PreciseClock {
  double julianNoon;
  double shownOffset;  // hours
  const InstantClockAt& instantClock;
};

void AddTime(JsonObject& object, std::string_view key, const PreciseClock& clock,
             const std::optional<double>& seconds) {
  if (!seconds) {
    object.null(key);
    return;
  }
  const precise::DayTime t = PreciseDayTime(*seconds, clock.instantClock);
  object.object(key, JsonObject()
                         .number("dayOffset", t.dayOffset)
                         .number("hour", t.time.hour)
                         .text("iso", PreciseIsoTime(*seconds, clock.julianNoon, clock.shownOffset,
                                                     clock.instantClock))
                         .number("minute", t.time.minute)
                         .number("second", t.time.second));
}

// A twilight that lasts all night (the Sun stays above its limit) has no begin and no end, as
// one that never comes (the Sun stays below it): allNight tells them apart, as the program's does.
JsonObject TwilightJson(const PreciseClock& clock, const precise::AltitudeCrossings& c) {
  JsonObject twilight;
  twilight.boolean("allNight", c.side == precise::DaySide::AlwaysAbove);
  AddTime(twilight, "begin", clock, c.up);
  AddTime(twilight, "end", clock, c.down);
  return twilight;
}

void AddAngle(JsonObject& object, std::string_view key, const std::optional<double>& degrees) {
  if (degrees) {
    object.number(key, RoundToDecimals(*degrees, AngleDecimals));
  } else {
    object.null(key);
  }
}

}  // namespace

JsonObject PreciseJson(const precise::PreciseDay& day, double julianNoon, double shownOffset,
                       const InstantClockAt& instantClock) {
  const PreciseClock clock{julianNoon, shownOffset, instantClock};
  JsonObject object;
  object.object("astronomical", TwilightJson(clock, day.astronomical));
  AddAngle(object, "azimuth", day.azimuthAtRise);
  object.object("civil", TwilightJson(clock, day.civil));
  AddAngle(object, "declination", day.declinationAtRise);
  // A date outside 1900..2100, where the Earth's series is extrapolated: the text's warning.
  object.boolean("extrapolated", day.outsideEphemeris);
  object.number("height", day.horizon.heightOfEye).text("kind", PreciseKindWord(day));
  object.object("nautical", TwilightJson(clock, day.nautical));
  if (day.nextRising) {
    const precise::TimeOfDay t = precise::TimeOfDayOf(day.nextRising->seconds);
    const precise::CalendarDay& d = day.nextRising->date;
    const CalendarDate date{static_cast<double>(d.day), static_cast<double>(d.month),
                            static_cast<double>(d.year)};
    object.object("nextRise", JsonObject()
                                  .text("date", IsoDate(date))
                                  .number("hour", t.hour)
                                  .number("minute", t.minute)
                                  .number("second", t.second));
  } else {
    object.null("nextRise");
  }
  AddTime(object, "rise", clock, day.sun.up);
  AddTime(object, "set", clock, day.sun.down);
  AddAngle(object, "setAzimuth", day.azimuthAtSet);
  AddTime(object, "transit", clock, day.transit);
  AddAngle(object, "transitAltitude", day.altitudeAtTransit);
  return object;
}

}  // namespace ortivo
