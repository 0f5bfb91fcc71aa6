#include "cli/places/command_places.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "cli/options/shown_text.h"
#include "cli/places/angle_text.h"
#include "cli/places/places_file.h"
#include "cli/zones/zone_failure_text.h"
#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/units.h"
#include "input/field_zone.h"

namespace ortivo {

namespace {

constexpr std::string_view StandardInputName = "-";

void LoadZone(CommandPlace& place, const CommandContext& context) {
  if (!place.timeZoneName) return;
  ZoneReading zone = ReadTimeZone(context.zoneInfoFolder, *place.timeZoneName);
  if (zone.rules) place.timeZone = std::make_shared<const TimeZoneRules>(std::move(*zone.rules));
  place.error = ZoneFailureText(zone, *place.timeZoneName, context.zoneInfoFolder);
}

// Signed degrees of the longitude text, 0 when it is none (the reading refuses it then).
double LongitudeDegrees(const std::string& text) {
  const std::optional<AngleTexts> angle = ReadAngleText(text, 'E', 'W');
  if (!angle) return 0;
  const double degrees =
      PlainNumber(angle->degrees) + PlainNumber(angle->minutes) / MinutesPerDegree;
  return angle->letter == "W" ? -degrees : degrees;
}

// Hours of the farthest clock from Greenwich (Kiritimati's +14).
constexpr double LargestClockOffset = 14;

}  // namespace

std::string LineLabel(const CommandPlace& place) {
  return place.line == 0 ? "" : "строка " + std::to_string(place.line) + ": ";
}

std::string PlaceLineMessage(const CommandPlace& place, std::string message) {
  for (char& c : message) {
    if (c == '\n') c = ' ';
  }
  return std::string(ProgramName) + ": " + LineLabel(place) + message;
}

CalendarDate DateOfText(const std::string& given) {
  const std::string text = DateInFieldForm(given);
  const std::size_t first = text.find('.');
  const std::size_t second = first == std::string::npos ? first : text.find('.', first + 1);
  if (second == std::string::npos) return {};
  return {Val(text.substr(0, first)), Val(text.substr(first + 1, second - first - 1)),
          Val(text.substr(second + 1))};
}

PlaceSource::PlaceSource(Command command, const CommandOptions& options,
                         const CommandContext& context)
    : context_(context), civil_(options.civil.value_or("-6")), utc_(options.utc) {
  if (options.places) {
    if (options.latitude || options.longitude || options.zone || options.timeZone ||
        options.summer) {
      error_ = UsageError(
          "место задается или --places, или параметрами --lat, --lon, --zone, --tz, --summer",
          command);
      return;
    }
    name_ = *options.places;
    const std::string shown = "--places «" + ShownText(name_) + "»";
    if (name_ == StandardInputName) {
      if (context.input == nullptr) {
        error_ = UsageError("не удалось прочитать " + shown, command);
        return;
      }
      reader_.emplace(*context.input);
      return;
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(name_, ignored)) {
      error_ = UsageError(shown + " — папка, а не файл мест", command);
      return;
    }
    file_.open(name_, std::ios::binary);
    if (!file_) {
      error_ = UsageError("не удалось открыть " + shown, command);
      return;
    }
    reader_.emplace(file_);
    return;
  }
  // A moment of sun in UTC, the chronometer's time, is complete without a zone.
  const bool chronometer = command == Command::Sun && options.utc && !options.timeZone;
  const char* missing = !options.latitude                                    ? "--lat"
                        : !options.longitude                                 ? "--lon"
                        : !options.zone && !options.timeZone && !chronometer ? "--zone (или --tz)"
                                                                             : nullptr;
  if (missing != nullptr) {
    error_ = UsageError(std::string("не указан параметр ") + missing, command);
    return;
  }
  if (options.timeZone && (options.zone || options.summer)) {
    error_ = UsageError("--tz задает и пояс, и летнее время: без --zone и --summer", command);
    return;
  }
  CommandPlace place;
  place.options.latitude = *options.latitude;
  place.options.longitude = *options.longitude;
  place.options.zone = options.zone.value_or("");
  place.options.summerTime = options.summer;
  if (chronometer) {
    // The fields' zone is then the one nearest UTC that the window's check takes at the
    // longitude, whatever zone was given: the clock is UTC's.
    place.options.zone =
        std::to_string(FieldZoneOf(0, options.summer, LongitudeDegrees(*options.longitude)).zone);
  }
  place.options.civilAltitude = civil_;
  place.timeZoneName = options.timeZone;
  place.utc = options.utc;
  LoadZone(place, context);
  if (place.error) {
    error_ = UsageError(*place.error, command);
    return;
  }
  single_ = std::move(place);
}

std::optional<CommandPlace> PlaceSource::next() {
  if (error_) return std::nullopt;
  if (!reader_) {
    std::optional<CommandPlace> place = std::move(single_);
    single_.reset();
    return place;
  }
  std::optional<PlaceLine> line = reader_->next();
  if (!line) return std::nullopt;
  ++given_;
  CommandPlace place;
  place.line = line->line;
  // The name as every output shows it: control characters and bytes that are not UTF-8 escaped,
  // as in the messages, so no output holds a byte of the file that a terminal or a reader of
  // JSON, CSV or iCalendar would take for something else.
  place.name = ShownText(line->name);
  place.options = std::move(line->options);
  if (place.options.civilAltitude.empty()) place.options.civilAltitude = civil_;
  place.timeZoneName = std::move(line->timeZone);
  place.utc = utc_;
  place.error = std::move(line->error);
  if (!place.error) LoadZone(place, context_);
  return place;
}

CalendarDate PlaceSource::today() const {
  return single_ ? TodayOf(*single_, context_) : context_.today;
}

bool ZoneSkipsDate(const CommandPlace& place, double julianNoon) {
  return place.timeZone &&
         SkipsDate(*place.timeZone, static_cast<std::int64_t>(julianNoon - UnixEpochJulianNoon));
}

CalendarDate TodayOf(const CommandPlace& place, const CommandContext& context) {
  std::int64_t offset = 0;
  if (place.timeZone) {
    offset = place.timeZone->at(context.clock).seconds;
  } else {
    // The clock of --zone and --summer: a zone no clock has is refused later, today is the run's.
    const double hours =
        Val(WithAsciiMinus(place.options.zone)) + (place.options.summerTime ? 1 : 0);
    if (!(std::fabs(hours) <= LargestClockOffset)) return context.today;
    offset = static_cast<std::int64_t>(std::lround(hours * SecondsPerHour));
  }
  const std::int64_t local = context.clock + offset;
  return CivilFromDays(FloorDiv(local, SecondsPerDay));
}

std::optional<CommandOutput> PlaceSource::failure() const {
  if (!reader_) return std::nullopt;
  const std::string shown = "--places «" + ShownText(name_) + "»";
  if (reader_->failed()) {
    return CommandOutput{ExitUsage, "",
                         std::string(ProgramName) + ": не удалось прочитать " + shown +
                             (given_ > 0 ? " до конца" : "") + "\n"};
  }
  if (given_ == 0) {
    return CommandOutput{ExitRefused, "",
                         std::string(ProgramName) + ": в " + shown + " нет ни одного места\n"};
  }
  return std::nullopt;
}

ClockPolicy ClockPolicyOf(const CommandPlace& place, Command command,
                          const std::string& summerTimeText) {
  ClockPolicy policy = command == Command::Year && !place.utc ? WindowSummerTime(summerTimeText)
                                                              : FixedSummerTime(summerTimeText);
  if (place.timeZone) {
    policy = TzdataSummerTime([rules = place.timeZone](std::int64_t utcSeconds) {
      const ZoneOffset offset = rules->at(utcSeconds);
      return UtcOffset{offset.seconds, offset.summer};
    });
  }
  policy.utc = place.utc;
  return policy;
}

DatedOptions OptionsOnDate(const CommandPlace& place, const std::string& date,
                           const CalendarDate& day) {
  DatedOptions dated{place.options, 0, 0, false};
  dated.options.date = date;
  if (!place.timeZone && !place.utc) return dated;
  const ClockPolicy policy = ClockPolicyOf(place, Command::Day, "");
  const double julianNoon = JulianNoonOfDate(day.day, day.month, day.year);
  const DayClock clock = ClockOfDate(policy, julianNoon, LongitudeDegrees(place.options.longitude),
                                     static_cast<int>(Val(WithAsciiMinus(place.options.zone))),
                                     place.options.summerTime);
  if (place.timeZone) dated.options.zone = std::to_string(clock.zone);
  dated.options.summerTime = clock.summer;
  dated.restMinutes = clock.restMinutes;
  dated.fieldDays = clock.fieldDays;
  dated.shownOffset = clock.shownOffset;
  dated.offsetKnown = true;
  dated.instantClock = InstantClocksOfDate(policy, julianNoon, clock.shownOffset);
  dated.skipped = ZoneSkipsDate(place, julianNoon);
  return dated;
}

}  // namespace ortivo
