#include "cli/day_command.h"

#include <ostream>

#include "cli/clock_shift.h"
#include "cli/command_places.h"
#include "cli/day_formats.h"
#include "cli/json_text.h"
#include "cli/place_fields.h"
#include "cli/refusal_codes.h"
#include "cli/shown_text.h"
#include "engine/day_kind.h"
#include "present/precise_lines.h"

namespace ortivo {

namespace {

constexpr char Program[] = "ortivo";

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

// A message of one or two lines on one line, for a line of --places.
std::string OneLine(std::string message) {
  for (char& c : message) {
    if (c == '\n') c = ' ';
  }
  return message;
}

}  // namespace

int RunDayCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                  std::ostream& err) {
  DayFormat format = DayFormat::Text;
  if (options.format) {
    const std::optional<DayFormatEntry> named = DayFormatNamed(*options.format);
    if (!named || (options.json && named->format != DayFormat::Json)) {
      const CommandOutput usage =
          UsageError("неверное значение --format «" + ShownText(*options.format) + "»: ожидается " +
                         DayFormatNames(),
                     Command::Day);
      err << usage.err;
      return usage.status;
    }
    format = named->format;
  }
  if (options.json) format = DayFormat::Json;
  const DayFormatEntry& writer = DayFormatOf(format);

  const CommandPlaces places = PlacesOfOptions(Command::Day, options, context);
  if (places.error) {
    err << places.error->err;
    return places.error->status;
  }
  const DateRow row = DatesOf(options, TodayOf(places, context));
  if (row.error) {
    err << row.error->err;
    return row.error->status;
  }
  const bool many = options.places.has_value();
  DayWriting writing{options.separator.value_or(context.decimalSeparator),
                     CsvDialectOfOption(options.separator), many || row.row, many, options.precise};
  out << writer.head(writing);

  int status = ExitOk;
  for (const CommandPlace& place : places.places) {
    const auto refuse = [&](int answer, const std::string& message, std::string_view code) {
      if (format == DayFormat::Json && answer == ExitRefused)
        out << RefusalJson(place, message, code);
      err << (many ? std::string(Program) + ": " + LineLabel(place) + OneLine(message) : message)
          << "\n";
      status = many ? ExitRefused : answer;
    };
    if (place.error) {
      refuse(ExitRefused, *place.error, "badPlace");
      continue;
    }
    for (const RowDate& date : row.dates) {
      const DatedOptions dated = OptionsOnDate(place, date.text, date.date);
      const PlaceFields fields = FieldsOfPlace(dated.options);
      if (!fields.texts) {
        // A usage error of an option is the command's; of a line of --places, that line's.
        if (fields.status == ExitUsage && !many) {
          err << UsageError(fields.message, Command::Day).err;
          return ExitUsage;
        }
        refuse(ExitRefused, fields.message, fields.status == ExitUsage ? "badPlace" : "outOfRange");
        break;
      }
      const ObserverReading reading = ReadObserverInput(*fields.texts);
      if (!reading.input) {
        refuse(ExitRefused, std::string(InputErrorText(*reading.error)),
               RefusalCode(*reading.error));
        break;
      }
      DayRecord record;
      record.placeName = place.name ? &*place.name : nullptr;
      record.date = row.row ? date.date : JulianDateToCalendar(reading.numbers.julianNoon);
      record.input = *reading.input;
      record.numbers = reading.numbers;
      // The date's events, computed on the fields' day, on the date's clock.
      const std::optional<DayNumbers> fieldDay = FieldDayNumbers(reading.numbers, dated.fieldDays);
      if (!fieldDay) {
        refuse(ExitRefused, std::string(InputErrorText(InputError::DateOutOfRange)), "outOfRange");
        break;
      }
      record.events = MovedClock(ComputeDay(*reading.input, *fieldDay), dated.restMinutes);
      record.shownOffset = dated.offsetKnown ? dated.shownOffset : reading.input->clockOffset;
      record.clockMoved = dated.offsetKnown;
      record.latitudeLetter = TextOf(*fields.texts, Field::LatitudeName);
      record.timeZone = place.timeZoneName.value_or("");
      if (options.precise) {
        // The precise day on the shown clock, whatever the fields could hold of it.
        precise::PreciseRequest request =
            PreciseRequestOf(*reading.input, options.heightOfEye.value_or(0));
        request.clockOffset = record.shownOffset;
        const precise::PreciseOutcome outcome = precise::ComputePreciseDay(request);
        if (!outcome.day) {
          refuse(ExitRefused, std::string(precise::PreciseErrorText(*outcome.error)), "precise");
          break;
        }
        record.precise = outcome.day;
      }
      out << writer.record(record, writing);
    }
  }
  return status;
}

}  // namespace ortivo
