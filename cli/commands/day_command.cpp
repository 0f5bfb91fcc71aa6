#include "cli/commands/day_command.h"

#include <ostream>

#include "cli/commands/day_formats.h"
#include "cli/commands/json_text.h"
#include "cli/commands/refusal_codes.h"
#include "cli/options/shown_text.h"
#include "cli/places/command_places.h"
#include "cli/places/place_fields.h"
#include "engine/clock_shift.h"
#include "engine/day_kind.h"
#include "present/precise_lines.h"

namespace ortivo {

namespace {

// One date of the row: its text for the date field, and its calendar date.
struct RowDate {
  std::string text;
  CalendarDate date;
};

struct DateRow {
  std::vector<RowDate> dates;
  bool row = false;  // --from, --to or --days: more than one date may come
  std::optional<CommandOutput> error;
};

// The Julian date of a date of the row, or the answer that refuses it: the date's own tests at a
// place that passes every other.
struct RowDay {
  std::optional<double> julianNoon;
  CommandOutput refusal;
};
RowDay RowDayOf(const std::string& date) {
  const PlaceFields fields = FieldsOfPlace({date, "0N", "0E", "0", false, "-6"});
  if (!fields.texts) {
    if (fields.status == ExitUsage) return {std::nullopt, UsageError(fields.message, Command::Day)};
    return {std::nullopt, {fields.status, "", fields.message + "\n"}};
  }
  const ObserverReading reading = ReadObserverInput(*fields.texts);
  if (!reading.input) {
    return {std::nullopt, {ExitRefused, "", std::string(InputErrorText(*reading.error)) + "\n"}};
  }
  return {reading.numbers.julianNoon, {}};
}

DateRow DatesOf(const CommandOptions& options, const CommandContext& context) {
  DateRow row;
  const std::string today = DateText(context.today);
  row.row = options.from || options.to || options.days;
  if (!row.row) {
    // One date, its text as given: the fields take it as typed.
    const std::string date = options.date.value_or(today);
    row.dates.push_back({date, DateOfText(date)});
    return row;
  }
  if (options.from && options.date) {
    row.error = UsageError("ряд дат начинается с --from или с --date, не с обоих", Command::Day);
    return row;
  }
  if (options.to && options.days) {
    row.error = UsageError("ряд дат кончается по --to или по --days, не по обоим", Command::Day);
    return row;
  }
  const std::string firstText = options.from.value_or(options.date.value_or(today));
  const RowDay first = RowDayOf(firstText);
  if (!first.julianNoon) {
    row.error = first.refusal;
    return row;
  }
  const double start = *first.julianNoon;
  double end = start + (options.days ? *options.days - 1 : 0);
  if (options.to) {
    const RowDay lastDay = RowDayOf(*options.to);
    if (!lastDay.julianNoon) {
      row.error = lastDay.refusal;
      return row;
    }
    const double last = *lastDay.julianNoon;
    if (last < start) {
      row.error = UsageError("--to раньше первого дня ряда", Command::Day);
      return row;
    }
    end = last;
  }
  for (double julianNoon = start; julianNoon <= end; ++julianNoon) {
    const CalendarDate date = JulianDateToCalendar(julianNoon);
    row.dates.push_back({julianNoon == start ? firstText : DateText(date), date});
  }
  return row;
}

// The refusal as JSON Lines: the place, the line, the message and its code name.
std::string RefusalJson(const CommandPlace& place, const std::string& message,
                        std::string_view code) {
  JsonObject refusal;
  if (place.name) refusal.text("place", *place.name);
  if (place.line != 0) refusal.number("line", place.line);
  refusal.object("error", JsonObject().text("code", code).text("message", message));
  return refusal.json() + "\n";
}

// The format of --format or --json; the usage error where --format names none, or another than
// --json's.
struct FormatChoice {
  DayFormat format = DayFormat::Text;
  std::optional<CommandOutput> error;
};
FormatChoice ChosenFormat(const CommandOptions& options) {
  FormatChoice choice;
  if (options.format) {
    const std::optional<DayFormatEntry> named = DayFormatNamed(*options.format);
    if (!named || (options.json && named->format != DayFormat::Json)) {
      choice.error = UsageError("неверное значение --format «" + ShownText(*options.format) +
                                    "»: ожидается " + DayFormatNames(),
                                Command::Day);
      return choice;
    }
    choice.format = named->format;
  }
  if (options.json) choice.format = DayFormat::Json;
  return choice;
}

// One date of a place: its record, or why it is refused (a usage error of an option, a place's
// line that is none, the validation's or the precise opinion's message).
struct DateOutcome {
  std::optional<DayRecord> record;
  int status = ExitRefused;
  std::string message;
  std::string_view code;
  bool usage = false;  // a usage error of the command's own options
};
DateOutcome RecordOfDate(const CommandPlace& place, const RowDate& date, bool row, bool many,
                         const CommandOptions& options) {
  DateOutcome outcome;
  const DatedOptions dated = OptionsOnDate(place, date.text, date.date);
  const PlaceFields fields = FieldsOfPlace(dated.options);
  if (!fields.texts) {
    // A usage error of an option is the command's; of a line of --places, that line's.
    outcome.usage = fields.status == ExitUsage && !many;
    outcome.message = fields.message;
    outcome.code = fields.status == ExitUsage ? "badPlace" : "outOfRange";
    return outcome;
  }
  const ObserverReading reading = ReadObserverInput(*fields.texts);
  if (!reading.input) {
    outcome.message = std::string(InputErrorText(*reading.error));
    outcome.code = RefusalCode(*reading.error);
    return outcome;
  }
  DayRecord record;
  record.placeName = place.name ? &*place.name : nullptr;
  record.date = row ? date.date : JulianDateToCalendar(reading.numbers.julianNoon);
  record.input = *reading.input;
  record.numbers = reading.numbers;
  record.events = MovedClock(ComputeDay(*reading.input, reading.numbers), dated.restMinutes);
  record.shownOffset = dated.offsetKnown ? dated.shownOffset : reading.input->clockOffset;
  record.latitudeLetter = TextOf(*fields.texts, Field::LatitudeName);
  record.timeZone = place.timeZoneName.value_or("");
  if (options.precise) {
    // The precise day on the shown clock, whatever the fields could hold of it.
    precise::PreciseRequest request =
        PreciseRequestOf(*reading.input, options.heightOfEye.value_or(0));
    request.clockOffset = record.shownOffset;
    const precise::PreciseOutcome precise = precise::ComputePreciseDay(request);
    if (!precise.day) {
      outcome.message = std::string(precise::PreciseErrorText(*precise.error));
      outcome.code = "precise";
      return outcome;
    }
    record.precise = precise.day;
  }
  outcome.record = std::move(record);
  outcome.status = ExitOk;
  return outcome;
}

}  // namespace

int RunDayCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                  std::ostream& err) {
  const FormatChoice format = ChosenFormat(options);
  if (format.error) {
    err << format.error->err;
    return format.error->status;
  }
  const DayFormatEntry& writer = DayFormatOf(format.format);
  const CommandPlaces places = PlacesOfOptions(Command::Day, options, context);
  if (places.error) {
    err << places.error->err;
    return places.error->status;
  }
  const DateRow row = DatesOf(options, context);
  if (row.error) {
    err << row.error->err;
    return row.error->status;
  }
  const bool many = options.places.has_value();
  const DayWriting writing{options.separator.value_or(context.decimalSeparator), many || row.row,
                           many, options.precise};
  out << writer.head(writing);

  int status = ExitOk;
  for (const CommandPlace& place : places.places) {
    const auto refuse = [&](int answer, const std::string& message, std::string_view code) {
      if (format.format == DayFormat::Json && answer == ExitRefused)
        out << RefusalJson(place, message, code);
      err << (many ? PlaceLineMessage(place, message) : message) << "\n";
      status = many ? ExitRefused : answer;
    };
    if (place.error) {
      refuse(ExitRefused, *place.error, "badPlace");
      continue;
    }
    for (const RowDate& date : row.dates) {
      const DateOutcome outcome = RecordOfDate(place, date, row.row, many, options);
      if (outcome.usage) {
        err << UsageError(outcome.message, Command::Day).err;
        return ExitUsage;
      }
      if (!outcome.record) {
        refuse(outcome.status, outcome.message, outcome.code);
        break;
      }
      out << writer.record(*outcome.record, writing);
    }
  }
  return status;
}

}  // namespace ortivo
