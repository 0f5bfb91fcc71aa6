#include "cli/places/place_clock.h"

#include <cmath>

#include "cli/places/place_fields.h"
#include "engine/calendar.h"
#include "engine/units.h"
#include "input/observer_reading.h"

namespace ortivo {

namespace {

DatedPlace Refused(const CommandOutput& refusal) {
  DatedPlace reading;
  reading.refusal = refusal;
  return reading;
}

}  // namespace

DatedPlace ReadPlaceOnDate(const CommandPlace& place, const std::string& dateText,
                           Command command) {
  const DatedOptions dated = OptionsOnDate(place, dateText, DateOfText(dateText));
  const PlaceFields fields = FieldsOfPlace(dated.options);
  if (!fields.texts) {
    if (fields.status == ExitUsage) return Refused(UsageError(fields.message, command));
    return Refused({fields.status, "", fields.message + "\n"});
  }
  const ObserverReading reading = ReadObserverInput(*fields.texts);
  if (!reading.input) {
    return Refused({ExitRefused, "", std::string(InputErrorText(*reading.error)) + "\n"});
  }
  return {.input = reading.input,
          .date = JulianDateToCalendar(reading.numbers.julianNoon),
          .noonOffset = dated.offsetKnown ? dated.shownOffset : reading.input->clockOffset,
          .refusal = {}};
}

std::int64_t ClockOfPlace::offsetAt(std::int64_t utc) const {
  if (place.utc) return 0;
  if (place.timeZone) return place.timeZone->at(utc).seconds;
  return std::llround(fixedOffset * SecondsPerHour);
}

ReadingInstant ClockOfPlace::utcOf(std::int64_t local) const {
  if (place.utc || !place.timeZone) return {local - offsetAt(0), false, {}};
  return InstantOfReading(*place.timeZone, local);
}

std::int64_t DaysOfDate(const CalendarDate& d) {
  return DaysFromCivil(static_cast<std::int64_t>(d.year), static_cast<int>(d.month),
                       static_cast<int>(d.day));
}

}  // namespace ortivo
