#include "cli/command_places.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/angle_text.h"
#include "cli/places_file.h"
#include "cli/shown_text.h"
#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

namespace {

constexpr std::string_view StandardInputName = "-";
constexpr std::int64_t SecondsPerDayCli =
    std::int64_t{HoursPerDay} * MinutesPerHour * SecondsPerMinute;
constexpr std::int64_t NoonSeconds = SecondsPerDayCli / 2;
constexpr int MinutesPerDayCli = HoursPerDay * MinutesPerHour;
constexpr int HalfDayMinutes = MinutesPerDayCli / 2;

// Whole days of the rest beyond half a day either way.
int DaysBeyondHalfDay(int minutes) {
  int days = 0;
  while (minutes - days * MinutesPerDayCli > HalfDayMinutes) ++days;
  while (minutes - days * MinutesPerDayCli < -HalfDayMinutes) --days;
  return days;
}

std::optional<std::string> ReadAll(const std::string& name, const CommandContext& context) {
  if (name == StandardInputName) {
    if (context.input == nullptr) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(*context.input), {});
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return text.str();
}

void LoadZone(CommandPlace& place, const CommandContext& context) {
  if (!place.timeZoneName) return;
  place.timeZone = ReadTimeZoneFile(context.zoneInfoFolder, *place.timeZoneName);
  if (!place.timeZone) {
    place.error = "нет такого часового пояса в tzdata: " + ShownText(*place.timeZoneName);
  }
}

// Signed degrees of the longitude text, 0 when it is none (the reading refuses it then).
double LongitudeDegrees(const std::string& text) {
  const std::optional<AngleTexts> angle = ReadAngleText(text, 'E', 'W');
  if (!angle) return 0;
  const double degrees =
      PlainNumber(angle->degrees) + PlainNumber(angle->minutes) / MinutesPerDegree;
  return angle->letter == "W" ? -degrees : degrees;
}

}  // namespace

std::string LineLabel(const CommandPlace& place) {
  return place.line == 0 ? "" : "строка " + std::to_string(place.line) + ": ";
}

std::string DateText(const CalendarDate& date) {
  return NumberText(date.day, '.') + "." + NumberText(date.month, '.') + "." +
         NumberText(date.year, '.');
}

CalendarDate DateOfText(const std::string& text) {
  const std::size_t first = text.find('.');
  const std::size_t second = first == std::string::npos ? first : text.find('.', first + 1);
  if (second == std::string::npos) return {};
  return {Val(text.substr(0, first)), Val(text.substr(first + 1, second - first - 1)),
          Val(text.substr(second + 1))};
}

CommandPlaces PlacesOfOptions(Command command, const CommandOptions& options,
                              const CommandContext& context) {
  CommandPlaces result;
  const std::string civil = options.civil.value_or("-6");
  if (options.places) {
    if (options.latitude || options.longitude || options.zone || options.timeZone ||
        options.summer) {
      result.error = UsageError(
          "место задается или --places, или параметрами --lat, --lon, --zone, --tz, --summer",
          command);
      return result;
    }
    const std::optional<std::string> text = ReadAll(*options.places, context);
    if (!text) {
      result.error =
          UsageError("не удалось прочитать --places " + ShownText(*options.places), command);
      return result;
    }
    for (const PlaceLine& line : ReadPlaces(*text)) {
      CommandPlace place;
      place.line = line.line;
      place.name = line.name;
      place.options = line.options;
      if (place.options.civilAltitude.empty()) place.options.civilAltitude = civil;
      place.timeZoneName = line.timeZone;
      place.utc = options.utc;
      place.error = line.error;
      if (!place.error) LoadZone(place, context);
      result.places.push_back(std::move(place));
    }
    return result;
  }
  const char* missing = !options.latitude                    ? "--lat"
                        : !options.longitude                 ? "--lon"
                        : !options.zone && !options.timeZone ? "--zone (или --tz)"
                                                             : nullptr;
  if (missing != nullptr) {
    result.error = UsageError(std::string("не указан параметр ") + missing, command);
    return result;
  }
  if (options.timeZone && (options.zone || options.summer)) {
    result.error = UsageError("--tz задает и пояс, и летнее время: без --zone и --summer", command);
    return result;
  }
  CommandPlace place;
  place.options.latitude = *options.latitude;
  place.options.longitude = *options.longitude;
  place.options.zone = options.zone.value_or("");
  place.options.summerTime = options.summer;
  place.options.civilAltitude = civil;
  place.timeZoneName = options.timeZone;
  place.utc = options.utc;
  LoadZone(place, context);
  if (place.error) {
    result.error = UsageError(*place.error, command);
    return result;
  }
  result.places.push_back(std::move(place));
  return result;
}

DatedOptions OptionsOnDate(const CommandPlace& place, const std::string& date,
                           const CalendarDate& day) {
  DatedOptions dated{place.options, 0, 0, false};
  dated.options.date = date;
  if (place.timeZone) {
    // The offset of the date's local noon: the clock of the day the events are shown on.
    const std::int64_t noon =
        DaysFromCivil(static_cast<std::int64_t>(day.year), static_cast<int>(day.month),
                      static_cast<int>(day.day)) *
            SecondsPerDayCli +
        NoonSeconds;
    const ZoneOffset offset = place.timeZone->at(noon - place.timeZone->at(noon).seconds);
    const int minutes =
        static_cast<int>(std::lround(offset.seconds / static_cast<double>(SecondsPerMinute)));
    const FieldZone zone =
        FieldZoneOf(minutes, offset.summer, LongitudeDegrees(place.options.longitude));
    dated.options.zone = std::to_string(zone.zone);
    dated.options.summerTime = zone.summer;
    const int days = DaysBeyondHalfDay(zone.restMinutes);
    dated.fieldDays = -days;
    dated.restMinutes = zone.restMinutes - days * MinutesPerDayCli;
    dated.shownOffset = minutes / static_cast<double>(MinutesPerHour);
    dated.offsetKnown = true;
  }
  if (place.utc) {
    const int fieldOffset = static_cast<int>(Val(WithAsciiMinus(dated.options.zone))) +
                            (dated.options.summerTime ? 1 : 0);
    dated.restMinutes = -fieldOffset * MinutesPerHour + dated.fieldDays * MinutesPerDayCli;
    dated.shownOffset = 0;
    dated.offsetKnown = true;
  }
  return dated;
}

std::optional<DayNumbers> FieldDayNumbers(const DayNumbers& date, int fieldDays) {
  if (fieldDays == 0) return date;
  const CalendarDate day = JulianDateToCalendar(date.julianNoon + fieldDays);
  const std::optional<std::int16_t> dayOfMonth = ToInt16(day.day);
  const std::optional<std::int16_t> month = ToInt16(day.month);
  if (!dayOfMonth || !month) return std::nullopt;
  return ComputeDayNumbers(*dayOfMonth, *month, day.year);
}

CalendarDate TodayOf(const CommandPlaces& places, const CommandContext& context) {
  if (places.places.size() != 1 || places.places.front().line != 0 ||
      !places.places.front().timeZone) {
    return context.today;
  }
  const std::int64_t local =
      context.clock + places.places.front().timeZone->at(context.clock).seconds;
  const std::int64_t days =
      (local >= 0 ? local : local - (SecondsPerDayCli - 1)) / SecondsPerDayCli;
  return JulianDateToCalendar(JulianDateOfUnixEpochNoon + static_cast<double>(days));
}

}  // namespace ortivo
