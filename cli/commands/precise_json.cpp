#include "cli/commands/precise_json.h"

#include <optional>

#include "engine/arithmetic.h"
#include "present/day_words.h"
#include "present/precise_lines.h"

namespace ortivo {

namespace {

// Degrees as the window shows its angles.
constexpr int AngleDecimals = 2;

void AddTime(JsonObject& object, std::string_view key, const std::optional<double>& seconds) {
  if (!seconds) {
    object.null(key);
    return;
  }
  const precise::TimeOfDay t = precise::TimeOfDayOf(*seconds);
  object.object(
      key,
      JsonObject().number("hour", t.hour).number("minute", t.minute).number("second", t.second));
}

JsonObject TwilightJson(const precise::AltitudeCrossings& c) {
  JsonObject twilight;
  AddTime(twilight, "begin", c.up);
  AddTime(twilight, "end", c.down);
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

JsonObject PreciseJson(const precise::PreciseDay& day) {
  JsonObject object;
  object.object("astronomical", TwilightJson(day.astronomical));
  AddAngle(object, "azimuth", day.azimuthAtRise);
  object.object("civil", TwilightJson(day.civil));
  AddAngle(object, "declination", day.declinationAtRise);
  object.number("height", day.heightOfEye).text("kind", PreciseKindWord(day));
  object.object("nautical", TwilightJson(day.nautical));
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
  AddTime(object, "rise", day.sun.up);
  AddTime(object, "set", day.sun.down);
  AddAngle(object, "setAzimuth", day.azimuthAtSet);
  AddTime(object, "transit", day.transit);
  AddAngle(object, "transitAltitude", day.altitudeAtTransit);
  return object;
}

}  // namespace ortivo
