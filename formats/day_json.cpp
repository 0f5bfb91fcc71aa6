#include "formats/day_json.h"

#include <cmath>
#include <cstdlib>

#include "engine/arithmetic.h"
#include "engine/units.h"
#include "formats/json_text.h"
#include "formats/precise_json.h"
#include "present/day_words.h"

namespace ortivo {

namespace {

// The record with its date in ISO 8601, which every time of the day starts from.
struct Dated {
  const DayRecord& record;
  std::string isoDate;
};

void AppendTwoDigits(std::string& text, int value) {
  text += static_cast<char>('0' + value / 10);
  text += static_cast<char>('0' + value % 10);
}

// 2009-12-15T08:53+03:00: the time on its day, with the offset of the shown clock.
std::string IsoTime(const Dated& d, const ClockTime& time) {
  const DayRecord& r = d.record;
  const int offsetMinutes = static_cast<int>(std::lround(r.shownOffset * MinutesPerHour));
  int minutes = time.dayOffset() * MinutesPerDay + static_cast<int>(time.hour) * MinutesPerHour +
                static_cast<int>(time.minute);
  const int days = static_cast<int>(std::floor(minutes / static_cast<double>(MinutesPerDay)));
  minutes -= days * MinutesPerDay;
  std::string text =
      days == 0 ? d.isoDate : IsoDate(JulianDateToCalendar(r.numbers.julianNoon + days));
  text += 'T';
  AppendTwoDigits(text, minutes / MinutesPerHour);
  text += ':';
  AppendTwoDigits(text, minutes % MinutesPerHour);
  text += offsetMinutes < 0 ? '-' : '+';
  AppendTwoDigits(text, std::abs(offsetMinutes) / MinutesPerHour);
  text += ':';
  AppendTwoDigits(text, std::abs(offsetMinutes) % MinutesPerHour);
  return text;
}

JsonObject ClockTimeJson(const Dated& r, const ClockTime& time) {
  return JsonObject()
      .number("dayOffset", time.dayOffset())
      .number("hour", time.hour)
      .text("iso", IsoTime(r, time))
      .number("minute", time.minute);
}

// A twilight that lasts all night has no begin, no end and no length.
void AddTwilight(JsonObject& day, std::string_view key, const Dated& r, const Twilight& twilight,
                 bool timed) {
  if (!timed) {
    day.null(key);
    return;
  }
  JsonObject object;
  object.boolean("allNight", twilight.allNight);
  if (twilight.happens()) {
    object.object("begin", ClockTimeJson(r, twilight.begin))
        .object("end", ClockTimeJson(r, twilight.end))
        .number("length", twilight.length)
        .number("minutesAfterSetting", twilight.minutesAfterSetting);
  } else {
    object.null("begin").null("end").null("length").null("minutesAfterSetting");
  }
  day.object(key, object);
}

void AddTime(JsonObject& day, std::string_view key, const Dated& r, const ClockTime& time,
             bool timed) {
  if (timed) {
    day.object(key, ClockTimeJson(r, time));
  } else {
    day.null(key);
  }
}

void AddNumber(JsonObject& day, std::string_view key, double value, bool timed) {
  if (timed) {
    day.number(key, ShownNumber(value));
  } else {
    day.null(key);
  }
}

// The inputs as the computation took them.
JsonObject InputJson(const Dated& d) {
  const DayRecord& r = d.record;
  JsonObject input;
  input.number("civilAltitude", r.input.twilightAltitude)
      .number("clockOffset", ShownNumber(r.shownOffset))
      .text("date", IsoDate(r.date))
      .number("latitude", ShownNumber(r.input.latitude))
      .number("longitude", ShownNumber(r.input.longitude))
      .number("summerTime", r.input.summerTime);
  if (r.timeZone.empty()) {
    input.null("timeZone");
  } else {
    input.text("timeZone", r.timeZone);
  }
  return input.number("zone", r.input.zone);
}

}  // namespace

std::string DayJson(const DayRecord& record) {
  const Dated r{record, IsoDate(JulianDateToCalendar(record.numbers.julianNoon))};
  const DayEvents& e = record.events;
  // A polar day or night has no times, and the window computes nothing more for it.
  const bool timed = !e.polar();
  JsonObject day;
  AddTwilight(day, "astronomical", r, e.astronomical, timed);
  AddNumber(day, "azimuth", e.risingAzimuth, timed);
  AddTwilight(day, "civil", r, e.civil, timed);
  if (timed && e.culmination) {
    day.object("culmination",
               JsonObject()
                   .number("altitude", ShownNumber(e.culmination->altitude))
                   .text("transit", e.culmination->transit == Transit::Upper ? "upper" : "lower"));
  } else {
    day.null("culmination");
  }
  if (timed) {
    day.object(
        "dayLength",
        JsonObject().number("hours", e.dayLength.hours).number("minutes", e.dayLength.minutes));
  } else {
    day.null("dayLength");
  }
  day.number("dayOfYear", record.numbers.dayOfYear);
  AddNumber(day, "declination", e.declinationAtRise, e.declinationKnown);
  day.object("input", InputJson(r))
      .number("julianDate", record.numbers.julianNoon)
      .text("kind", KindWord(e.kind));
  AddTwilight(day, "nautical", r, e.nautical, timed);
  if (record.placeName != nullptr) day.text("place", *record.placeName);
  if (record.precise) {
    day.object("precise",
               PreciseJson(*record.precise, record.numbers.julianNoon, record.shownOffset));
  }
  AddTime(day, "rise", r, e.rise, timed);
  AddTime(day, "set", r, e.set, timed);
  AddTime(day, "transit", r, e.transit, timed);
  return day.json();
}

}  // namespace ortivo
