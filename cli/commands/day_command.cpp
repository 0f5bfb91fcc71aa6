#include "cli/commands/day_command.h"

#include <cstdint>
#include <ostream>

#include "cli/commands/day_formats.h"
#include "cli/commands/json_text.h"
#include "cli/commands/refusal_codes.h"
#include "cli/options/shown_text.h"
#include "cli/places/command_places.h"
#include "cli/places/place_fields.h"
#include "engine/calendar.h"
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

// A message of one or two lines on one line, for a line of --places or a date of a row.
std::string OneLine(std::string message) {
  for (char& c : message) {
    if (c == '\n') c = ' ';
  }
  return message;
}

// The last day a row may reach: the fields hold a year of four digits.
constexpr std::int16_t LastRowDay = 31;
constexpr std::int16_t LastRowMonth = 12;
constexpr double LastRowYear = 9999;

// The Julian date of a date of the row, or the answer that refuses it: the date's own tests at a
// place that passes every other. A refusal names the option and the date as typed.
struct RowDay {
  std::optional<double> julianNoon;
  CommandOutput refusal;
};
RowDay RowDayOf(const std::string& date, std::string_view option) {
  ObserverOptions place{date, "0N", "0E", "0", false, "-6"};
  place.dateOption = option;
  const PlaceFields fields = FieldsOfPlace(place);
  const std::string named = std::string(option) + " «" + ShownText(date) + "»: ";
  if (!fields.texts) {
    if (fields.status == ExitUsage) return {std::nullopt, UsageError(fields.message, Command::Day)};
    return {std::nullopt, {fields.status, "", named + OneLine(fields.message) + "\n"}};
  }
  const ObserverReading reading = ReadObserverInput(*fields.texts);
  if (!reading.input) {
    return {std::nullopt,
            {ExitRefused, "", named + std::string(InputErrorText(*reading.error)) + "\n"}};
  }
  return {reading.numbers.julianNoon, {}};
}

DateRow DatesOf(const CommandOptions& options, const CalendarDate& todayDate) {
  DateRow row;
  const std::string today = DateText(todayDate);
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
  const std::string firstOption = options.from ? "--from" : "--date";
  const std::string firstText = options.from.value_or(options.date.value_or(today));
  const RowDay first = RowDayOf(firstText, firstOption);
  if (!first.julianNoon) {
    row.error = first.refusal;
    return row;
  }
  // The row as typed, for a message about the whole of it.
  const std::string typed = firstOption + " «" + ShownText(firstText) + "» " +
                            (options.to ? "--to «" + ShownText(*options.to) + "»"
                                        : "--days " + std::to_string(options.days.value_or(1)));
  const double start = *first.julianNoon;
  double end = start + (options.days ? *options.days - 1 : 0);
  if (options.to) {
    const RowDay lastDay = RowDayOf(*options.to, "--to");
    if (!lastDay.julianNoon) {
      row.error = lastDay.refusal;
      return row;
    }
    const double last = *lastDay.julianNoon;
    if (last < start) {
      row.error = UsageError("--to раньше первого дня ряда: " + typed, Command::Day);
      return row;
    }
    end = last;
  }
  // The whole row is checked before its first day is computed.
  if (end > ComputeDayNumbers(LastRowDay, LastRowMonth, LastRowYear)->julianNoon) {
    row.error = UsageError(
        typed + ": ряд дат заходит за " + DateText({LastRowDay, LastRowMonth, LastRowYear}),
        Command::Day);
    return row;
  }
  if (end - start + 1 > LongestDateRange) {
    row.error = UsageError(
        typed + ": ряд дат длиннее " + std::to_string(LongestDateRange) + " дней", Command::Day);
    return row;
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
                         const CommandOptions& options, precise::PreciseEphemeris& ephemeris) {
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
  // The date's events, computed on the fields' day, on the date's clock.
  const std::optional<DayNumbers> fieldDay = FieldDayNumbers(reading.numbers, dated.fieldDays);
  if (!fieldDay) {
    outcome.message = std::string(InputErrorText(InputError::DateOutOfRange));
    outcome.code = "outOfRange";
    return outcome;
  }
  record.events = MovedClock(ComputeDay(*reading.input, *fieldDay), dated.restMinutes);
  record.shownOffset = dated.offsetKnown ? dated.shownOffset : reading.input->clockOffset;
  record.clockMoved = dated.offsetKnown;
  record.timeZone = place.timeZoneName.value_or("");
  if (options.precise) {
    // The precise day on the shown clock, whatever the fields could hold of it.
    precise::PreciseRequest request = PreciseRequestOf(*reading.input, HorizonOf(options));
    request.clockOffset = record.shownOffset;
    request.targets = PreciseTargetsOf(record.events);
    const precise::PreciseOutcome precise = precise::ComputePreciseDay(request, ephemeris);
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
  PlaceSource places(Command::Day, options, context);
  if (places.error()) {
    err << places.error()->err;
    return places.error()->status;
  }
  const DateRow row = DatesOf(options, places.today());
  if (row.error) {
    err << row.error->err;
    return row.error->status;
  }
  const bool many = places.many();
  const DayWriting writing{options.separator.value_or(context.decimalSeparator),
                           CsvDialectOfOption(options.separator), many || row.row, many,
                           options.precise};
  out << writer.head(writing);

  int status = ExitOk;
  precise::PreciseEphemeris ephemeris;  // the Sun's nodes, for every day and place of the run
  while (const std::optional<CommandPlace> next = places.next()) {
    const CommandPlace& place = *next;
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
      const DateOutcome outcome = RecordOfDate(place, date, row.row, many, options, ephemeris);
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
  if (const std::optional<CommandOutput> failure = places.failure()) {
    err << failure->err;
    return failure->status;
  }
  return status;
}

}  // namespace ortivo
