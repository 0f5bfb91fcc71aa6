#include "cli/commands/day_command.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <thread>
#include <vector>

#include "cli/commands/in_order_on_cores.h"
#include "cli/commands/refusal_codes.h"
#include "cli/options/shown_text.h"
#include "cli/places/command_places.h"
#include "cli/places/place_fields.h"
#include "cli/zones/zone_failure_text.h"
#include "engine/calendar.h"
#include "engine/clock_shift.h"
#include "engine/day_kind.h"
#include "formats/day_formats.h"
#include "formats/json_text.h"
#include "present/precise_lines.h"

namespace ortivo {

namespace {

// A date as the fields take it at a place that passes every other test (its day, month and year
// and its numbers); none where the date's own tests refuse it.
struct DateReading {
  std::int16_t day = 0, month = 0, year = 0;
  DayNumbers numbers;
};

// One date of the row: its text for the date field, its calendar date, and its reading.
struct RowDate {
  std::string text;
  CalendarDate date;
  std::optional<DateReading> reading;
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
PlaceFields FieldsAnywhere(const std::string& date, std::string_view option) {
  ObserverOptions place{date, "0N", "0E", "0", false, "-6"};
  place.dateOption = option;
  return FieldsOfPlace(place);
}

std::optional<DateReading> DateReadingOf(const std::string& date) {
  const PlaceFields fields = FieldsAnywhere(date, "--date");
  const std::optional<ObserverInput>& input = fields.reading.input;
  if (!fields.texts || !input) return std::nullopt;
  // The reading's year is whole and within the calendar's years, which 16 bits hold.
  return DateReading{input->day, input->month, static_cast<std::int16_t>(input->year),
                     fields.reading.numbers};
}

RowDay RowDayOf(const std::string& date, std::string_view option) {
  const PlaceFields fields = FieldsAnywhere(date, option);
  const std::string named = std::string(option) + " «" + ShownValue(date) + "»: ";
  if (!fields.texts) {
    if (fields.status == ExitUsage) return {std::nullopt, UsageError(fields.message, Command::Day)};
    return {std::nullopt, {fields.status, "", named + OneLine(fields.message) + "\n"}};
  }
  const ObserverReading& reading = fields.reading;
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
    row.dates.push_back({date, DateOfText(date), DateReadingOf(date)});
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
  const std::string typed = firstOption + " «" + ShownValue(firstText) + "» " +
                            (options.to ? "--to «" + ShownValue(*options.to) + "»"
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
    const std::string text = julianNoon == start ? firstText : DateText(date);
    row.dates.push_back({text, date, DateReadingOf(text)});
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
    if (named && options.json && named->format != DayFormat::Json) {
      choice.error = UsageError("--json и --format " + ShownValue(*options.format) +
                                    " противоречат друг другу: выберите одно",
                                Command::Day);
      return choice;
    }
    if (!named) {
      choice.error = UsageError("неверное значение --format «" + ShownValue(*options.format) +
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

// A place's last reading that passed every test, with the zone and summer time it was read with.
// The tests of a date and those of a place are apart: on another date whose fields pass their own
// tests, and on the same clock, the place passes too, and reads the same but for the date. So a
// place's texts are built and read once for each clock, not for every day.
struct PlaceReading {
  std::string zone;
  bool summerTime = false;
  ObserverInput input;
};

// The place read on the date: its input and the date's numbers.
struct DayReading {
  ObserverInput input;
  DayNumbers numbers;
};

std::optional<DayReading> KnownReading(const std::optional<PlaceReading>& known,
                                       const ObserverOptions& options, const RowDate& date) {
  if (!known || !date.reading || known->zone != options.zone ||
      known->summerTime != options.summerTime) {
    return std::nullopt;
  }
  DayReading reading{known->input, date.reading->numbers};
  reading.input.day = date.reading->day;
  reading.input.month = date.reading->month;
  reading.input.year = date.reading->year;
  return reading;
}

DateOutcome RecordOfDate(const CommandPlace& place, const RowDate& date, bool row, bool many,
                         const CommandOptions& options, std::optional<PlaceReading>& known,
                         precise::PreciseEphemeris& ephemeris) {
  DateOutcome outcome;
  const DatedOptions dated = OptionsOnDate(place, date.text, date.date);
  if (dated.skipped) {
    outcome.message = SkippedDateText(place.timeZoneName.value_or(""));
    outcome.code = "outOfRange";
    return outcome;
  }
  std::optional<DayReading> reading = KnownReading(known, dated.options, date);
  if (!reading) {
    const PlaceFields fields = FieldsOfPlace(dated.options);
    if (!fields.texts) {
      // A usage error of an option is the command's; of a line of --places, that line's.
      outcome.usage = fields.status == ExitUsage && !many;
      outcome.message = fields.message;
      outcome.code = fields.status == ExitUsage ? "badPlace" : "outOfRange";
      return outcome;
    }
    if (!fields.reading.input) {
      outcome.message = std::string(InputErrorText(*fields.reading.error));
      outcome.code = RefusalCode(*fields.reading.error);
      return outcome;
    }
    reading = DayReading{*fields.reading.input, fields.reading.numbers};
    known = PlaceReading{dated.options.zone, dated.options.summerTime, reading->input};
  }
  DayRecord record;
  record.placeName = place.name ? &*place.name : nullptr;
  record.date = row ? date.date : JulianDateToCalendar(reading->numbers.julianNoon);
  record.input = reading->input;
  record.numbers = reading->numbers;
  // The date's events, computed on the fields' day, on the date's clock.
  const std::optional<DayNumbers> fieldDay = FieldDayNumbers(reading->numbers, dated.fieldDays);
  if (!fieldDay) {
    outcome.message = std::string(InputErrorText(InputError::DateOutOfRange));
    outcome.code = "outOfRange";
    return outcome;
  }
  record.events = MovedClock(ComputeDay(reading->input, *fieldDay), dated.restMinutes);
  record.shownOffset = dated.offsetKnown ? dated.shownOffset : reading->input.clockOffset;
  record.clockMoved = dated.offsetKnown;
  if (place.timeZoneName) record.timeZone = *place.timeZoneName;
  if (options.precise) {
    // The precise day on the shown clock, whatever the fields could hold of it.
    precise::PreciseRequest request = PreciseRequestOf(reading->input, HorizonOf(options));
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
  // Each time on the clock of its instant, once the precise day has been paired on the day's.
  record.instantClock = dated.instantClock;
  record.events = OnInstantClocks(record.events, record.instantClock);
  outcome.record = std::move(record);
  outcome.status = ExitOk;
  return outcome;
}

// What every place of a run shares.
struct DayRun {
  const CommandOptions& options;
  const DateRow& row;
  const DayFormatEntry& writer;
  DayFormat format;
  DayWriting writing;
  bool many;  // the places of --places
  // The places of --places with the date left out, each starting on its own today: the run's
  // context, whose clock tells it.
  const CommandContext* ownToday = nullptr;
};

// What one place of a run writes: its records' text (with its refusal as JSON), its messages for
// the standard error, and how it ended.
struct PlaceOutcome {
  DayOutput output;
  std::string messages;
  std::optional<int> refused;  // the run's status after the place's refusal
  bool usage = false;          // a usage error of the command's options: the run ends there
};

// Every date of the place, until the first it refuses.
void ComputePlace(const DayRun& run, const CommandPlace& place,
                  precise::PreciseEphemeris& ephemeris, PlaceOutcome& outcome) {
  outcome.output.text.clear();
  outcome.messages.clear();
  outcome.refused.reset();
  outcome.usage = false;
  const auto refuse = [&](int answer, const std::string& message, std::string_view code) {
    if (run.format == DayFormat::Json && answer == ExitRefused) {
      outcome.output.text += RefusalJson(place, message, code);
    }
    outcome.messages += (run.many ? PlaceLineMessage(place, message) : message) + "\n";
    outcome.refused = run.many ? ExitRefused : answer;
  };
  if (place.error) return refuse(ExitRefused, *place.error, "badPlace");
  std::optional<DateRow> own;
  if (run.ownToday != nullptr) own = DatesOf(run.options, TodayOf(place, *run.ownToday));
  const DateRow& row = own ? *own : run.row;
  if (row.error) {
    outcome.messages += row.error->err;
    outcome.usage = true;
    return;
  }
  std::optional<PlaceReading> known;
  for (const RowDate& date : row.dates) {
    const DateOutcome day =
        RecordOfDate(place, date, row.row, run.many, run.options, known, ephemeris);
    if (day.usage) {
      outcome.messages += UsageError(day.message, Command::Day).err;
      outcome.usage = true;
      return;
    }
    if (!day.record) return refuse(day.status, day.message, day.code);
    run.writer.record(*day.record, run.writing, outcome.output);
  }
}

// The cores of --jobs, or every core of the machine; one for the options' own place, which the
// machine's cores (read from the system) and a window of many places would only slow.
int JobsOf(const CommandOptions& options) {
  if (options.jobs) return *options.jobs;
  if (!options.places) return 1;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The place-days in flight at the most, whatever the cores: a day's text is some 1.2 kB.
constexpr std::size_t WindowPlaceDays = 1 << 16;
// The places in flight for each core, so that a slow place leaves the others work.
constexpr std::size_t WindowPlacesPerJob = 4;

// The places in flight: a few for each core, fewer where each has many days.
std::size_t WindowOf(int jobs, std::size_t days) {
  const std::size_t most =
      std::max<std::size_t>(1, WindowPlaceDays / std::max<std::size_t>(1, days));
  return std::min(most, static_cast<std::size_t>(jobs) * WindowPlacesPerJob);
}

// The places as they are read, computed on the cores and written in the places' order: the same
// bytes as on one core, in the memory of the places in flight. The run's status, ExitUsage where
// a usage error ended it.
int WriteDays(const DayRun& run, PlaceSource& places, int jobs, std::ostream& out,
              std::ostream& err) {
  int status = ExitOk;
  RunInOrderOnCores<CommandPlace, PlaceOutcome, precise::PreciseEphemeris>(
      jobs, WindowOf(jobs, run.row.dates.size()), [&] { return places.next(); },
      [&](precise::PreciseEphemeris& ephemeris, const CommandPlace& place, PlaceOutcome& outcome) {
        ComputePlace(run, place, ephemeris, outcome);
      },
      [&](const CommandPlace&, const PlaceOutcome& outcome) {
        out.write(outcome.output.text.data(),
                  static_cast<std::streamsize>(outcome.output.text.size()));
        err << outcome.messages;
        if (outcome.usage) status = ExitUsage;
        if (outcome.refused) status = *outcome.refused;
        return !outcome.usage;
      });
  return status;
}

}  // namespace

std::string DayFormatNames() {
  std::vector<std::string_view> names;
  for (const DayFormatEntry& format : DayFormats()) names.push_back(format.name);
  return Alternatives(names);
}

std::string DayFormatList() {
  std::vector<FormatDescription> list;
  for (const DayFormatEntry& format : DayFormats()) {
    list.push_back({format.name, format.description});
  }
  return FormatList(list);
}

int RunDayCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                  std::ostream& err) {
  const FormatChoice format = ChosenFormat(options);
  if (format.error) {
    err << format.error->err;
    return format.error->status;
  }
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
  const DayRun run{options,
                   row,
                   DayFormatOf(format.format),
                   format.format,
                   {options.separator.value_or(context.decimalSeparator),
                    CsvDialectOfOption(options.separator), many || row.row, many, options.precise},
                   many,
                   many && !options.date && !options.from ? &context : nullptr};
  out << run.writer.head(run.writing);
  // One place has nothing to share among cores.
  const int status = WriteDays(run, places, many ? JobsOf(options) : 1, out, err);
  if (status == ExitUsage) return status;
  if (const std::optional<CommandOutput> failure = places.failure()) {
    err << failure->err;
    return failure->status;
  }
  return status;
}

}  // namespace ortivo
