#include "cli/day_json.h"

#include "cli/day_words.h"
#include "cli/json_text.h"
#include "engine/arithmetic.h"

namespace ortivo {

namespace {

// A fraction as the program writes numbers (at most 15 significant digits), so that a sum such as
// 34.25 - 23.28 reads 10.97 and not the 10.969999999999999 of its nearest double.
double ShownNumber(double value) { return Val(NumberText(value, '.')); }

JsonObject ClockTimeJson(double hour, double minute) {
  return JsonObject().number("hour", hour).number("minute", minute);
}

JsonObject TwilightJson(double beginHour, double beginMinute, double endHour, double endMinute,
                        double minutesAfterSetting, double length) {
  return JsonObject()
      .object("begin", ClockTimeJson(beginHour, beginMinute))
      .object("end", ClockTimeJson(endHour, endMinute))
      .number("minutesAfterSetting", minutesAfterSetting)
      .number("length", length);
}

}  // namespace

std::string DayJson(const DayRecord& r) {
  const DayEvents& e = r.events;
  JsonObject day;
  if (r.placeName != nullptr) day.text("place", *r.placeName);
  day.text("kind", KindWord(e.kind))
      .number("julianDate", r.numbers.julianNoon)
      .number("dayOfYear", r.numbers.dayOfYear);
  if (e.kind == DayKind::PolarNight || e.kind == DayKind::PolarDay) return day.json();
  day.object("rise", ClockTimeJson(e.riseHour, e.riseMinute))
      .object("set", ClockTimeJson(e.setHour, e.setMinute))
      .object("dayLength",
              JsonObject().number("hours", e.dayLengthHours).number("minutes", e.dayLengthMinutes))
      .object("transit", ClockTimeJson(e.transitHour, e.transitMinute))
      .object("civil", TwilightJson(e.civilBeginHour, e.civilBeginMinute, e.civilEndHour,
                                    e.civilEndMinute, e.civilMinutes, e.civilLength))
      .object("nautical", TwilightJson(e.nauticalBeginHour, e.nauticalBeginMinute,
                                       e.nauticalEndHour, e.nauticalEndMinute, e.nauticalMinutes,
                                       e.nauticalLength)
                              .boolean("allNight", e.nauticalAllNight))
      .object("astronomical",
              TwilightJson(e.astronomicalBeginHour, e.astronomicalBeginMinute,
                           e.astronomicalEndHour, e.astronomicalEndMinute, e.astronomicalMinutes,
                           e.astronomicalLength)
                  .boolean("allNight", e.astronomicalAllNight))
      .number("declination", ShownNumber(e.declinationAtRise))
      .number("azimuth", ShownNumber(e.risingAzimuth));
  // The engine's culmination altitude: at upper transit (noon) when the declination and the
  // latitude lie in opposite hemispheres, at lower transit (midnight) when in the same one; none
  // when either is 0.
  if (e.culminationAltitude) {
    const bool upper = (e.declinationAtRise > 0) != (r.input.latitude > 0);
    day.object("culmination", JsonObject()
                                  .number("altitude", ShownNumber(*e.culminationAltitude))
                                  .text("transit", upper ? "upper" : "lower"));
  } else {
    day.null("culmination");
  }
  return day.json();
}

}  // namespace ortivo
