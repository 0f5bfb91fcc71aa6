#include "formats/day_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/arithmetic.h"
#include "engine/units.h"
#include "formats/json_text.h"
#include "formats/precise_json.h"
#include "present/day_words.h"
#include "present/moment_text.h"

namespace ortivo {

namespace {

// The record with what every time of the day is written from: its date in ISO 8601 and the
// offset of the shown clock ("+03:00").
struct Dated {
  const DayRecord& record;
  std::string isoDate;
  std::string offset;
  int offsetMinutes = 0;
};

Dated DatedOf(const DayRecord& r) {
  const int offsetMinutes = static_cast<int>(std::lround(r.shownOffset * MinutesPerHour));
  return {r, IsoDate(JulianDateToCalendar(r.numbers.julianNoon)), IsoOffsetOfMinutes(offsetMinutes),
          offsetMinutes};
}

char* Put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

char* PutTwoDigits(char* at, int value) {
  *at++ = static_cast<char>('0' + value / 10);
  *at++ = static_cast<char>('0' + value % 10);
  return at;
}

// {"dayOffset":0,"hour":8,"iso":"2009-12-15T08:53+03:00","minute":53}: the time with its ISO 8601
// date-time on its day and the offset of the clock in force at its instant. Put together in one
// piece: a day writes seven.
void AddClockTime(JsonWriter& day, std::string_view key, const Dated& d, const ClockTime& time) {
  int minutes = time.dayOffset() * MinutesPerDay + static_cast<int>(time.hour) * MinutesPerHour +
                static_cast<int>(time.minute);
  const int days = static_cast<int>(std::floor(minutes / static_cast<double>(MinutesPerDay)));
  minutes -= days * MinutesPerDay;
  const std::string otherDay =
      days == 0 ? std::string() : IsoDate(JulianDateToCalendar(d.record.numbers.julianNoon + days));
  const std::string_view date = days == 0 ? std::string_view(d.isoDate) : otherDay;
  // Under a zone's rules a time across the day's clock change is on the offset of its instant.
  const std::string ownOffset = time.clockChange == 0
                                    ? std::string()
                                    : IsoOffsetOfMinutes(d.offsetMinutes + time.clockChange);
  const std::string_view offset = time.clockChange == 0 ? std::string_view(d.offset) : ownOffset;
  // Three numbers, an ISO date of at most 15 characters (IsoDate's), the clock, the offset of 6
  // and the keys.
  std::array<char, 3 * JsonNumberRoom + 96> object;
  char* at = Put(object.data(), "{\"dayOffset\":");
  at = JsonNumberChars(at, time.dayOffset());
  at = JsonNumberChars(Put(at, ",\"hour\":"), time.hour);
  at = Put(Put(at, ",\"iso\":\""), date);
  at = PutTwoDigits(Put(at, "T"), minutes / MinutesPerHour);
  at = PutTwoDigits(Put(at, ":"), minutes % MinutesPerHour);
  at = JsonNumberChars(Put(Put(at, offset), "\",\"minute\":"), time.minute);
  at = Put(at, "}");
  day.json(key, std::string_view(object.data(), static_cast<std::size_t>(at - object.data())));
}

// A twilight that lasts all night has no begin, no end and no length.
void AddTwilight(JsonWriter& day, std::string_view key, const Dated& r, const Twilight& twilight,
                 bool timed) {
  if (!timed) {
    day.null(key);
    return;
  }
  day.open(key).boolean("allNight", twilight.allNight);
  if (twilight.happens()) {
    AddClockTime(day, "begin", r, twilight.begin);
    AddClockTime(day, "end", r, twilight.end);
    day.number("length", twilight.length)
        .number("minutesAfterSetting", twilight.minutesAfterSetting);
  } else {
    day.null("begin").null("end").null("length").null("minutesAfterSetting");
  }
  day.close();
}

void AddTime(JsonWriter& day, std::string_view key, const Dated& r, const ClockTime& time,
             bool timed) {
  if (timed) {
    AddClockTime(day, key, r, time);
  } else {
    day.null(key);
  }
}

void AddNumber(JsonWriter& day, std::string_view key, double value, bool timed) {
  if (timed) {
    day.shownNumber(key, value);
  } else {
    day.null(key);
  }
}

bool SameInputs(const DayJsonInputs& known, const DayRecord& r) {
  return known.known && known.civilAltitude == r.input.twilightAltitude &&
         known.shownOffset == r.shownOffset && known.latitude == r.input.latitude &&
         known.longitude == r.input.longitude && known.summerTime == r.input.summerTime &&
         known.timeZone == r.timeZone && known.zone == r.input.zone;
}

// The inputs as the computation took them, in two parts around the date.
void KnowInputs(DayJsonInputs& inputs, const DayRecord& r) {
  if (SameInputs(inputs, r)) return;
  inputs = DayJsonInputs{.known = true,
                         .civilAltitude = r.input.twilightAltitude,
                         .summerTime = r.input.summerTime,
                         .zone = r.input.zone,
                         .shownOffset = r.shownOffset,
                         .latitude = r.input.latitude,
                         .longitude = r.input.longitude,
                         .timeZone = std::string(r.timeZone)};
  JsonWriter(inputs.beforeDate)
      .number("civilAltitude", r.input.twilightAltitude)
      .number("clockOffset", ShownNumber(r.shownOffset));
  inputs.beforeDate += ",\"date\":\"";
  std::string after;
  JsonWriter rest(after);
  rest.number("latitude", ShownNumber(r.input.latitude))
      .number("longitude", ShownNumber(r.input.longitude))
      .number("summerTime", r.input.summerTime);
  if (r.timeZone.empty()) {
    rest.null("timeZone");
  } else {
    rest.text("timeZone", r.timeZone);
  }
  rest.number("zone", r.input.zone).close();
  inputs.afterDate = "\"," + after.substr(1);
}

}  // namespace

void AppendDayJson(std::string& out, const DayRecord& record, DayJsonInputs& inputs) {
  KnowInputs(inputs, record);
  const Dated r = DatedOf(record);
  const DayEvents& e = record.events;
  // A polar day or night has no times, and the window computes nothing more for it.
  const bool timed = !e.polar();
  JsonWriter day(out);
  AddTwilight(day, "astronomical", r, e.astronomical, timed);
  AddNumber(day, "azimuth", e.risingAzimuth, timed);
  AddTwilight(day, "civil", r, e.civil, timed);
  if (timed && e.culmination) {
    day.open("culmination")
        .shownNumber("altitude", e.culmination->altitude)
        .text("transit", e.culmination->transit == Transit::Upper ? "upper" : "lower")
        .close();
  } else {
    day.null("culmination");
  }
  if (timed) {
    day.open("dayLength")
        .number("hours", e.dayLength.hours)
        .number("minutes", e.dayLength.minutes)
        .close();
  } else {
    day.null("dayLength");
  }
  day.number("dayOfYear", record.numbers.dayOfYear);
  AddNumber(day, "declination", e.declinationAtRise, e.declinationKnown);
  day.json("input", {inputs.beforeDate, IsoDate(record.date), inputs.afterDate});
  day.number("julianDate", record.numbers.julianNoon).text("kind", KindWord(e.kind));
  AddTwilight(day, "nautical", r, e.nautical, timed);
  if (record.placeName != nullptr) day.text("place", *record.placeName);
  if (record.precise) {
    day.json("precise", PreciseJson(*record.precise, record.numbers.julianNoon, record.shownOffset,
                                    record.instantClock)
                            .json());
  }
  AddTime(day, "rise", r, e.rise, timed);
  AddTime(day, "set", r, e.set, timed);
  AddTime(day, "transit", r, e.transit, timed);
  day.close();
}

std::string DayJson(const DayRecord& record) {
  std::string line;
  DayJsonInputs inputs;
  AppendDayJson(line, record, inputs);
  return line;
}

}  // namespace ortivo
