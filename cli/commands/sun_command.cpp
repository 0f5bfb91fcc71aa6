#include "cli/commands/sun_command.h"

#include <cmath>
#include <cstdint>
#include <ostream>

#include "cli/commands/sun_watch_rows.h"
#include "cli/places/command_places.h"
#include "cli/places/place_clock.h"
#include "cli/places/place_fields.h"
#include "cli/zones/zone_failure_text.h"
#include "engine/arithmetic.h"
#include "engine/calendar.h"
#include "engine/units.h"
#include "formats/sun_formats.h"
#include "input/observer_reading.h"
#include "present/sun_lines.h"

namespace ortivo {

namespace {

constexpr std::int64_t NoonSeconds = SecondsPerDay / 2;
constexpr int DefaultStep = 10 * SecondsPerMinute;  // a watch's table every 10 minutes
constexpr std::int64_t MostRows = 100000;

// The place on a date, as the window's validation reads it, or the answer that refuses it.
using PlaceReading = DatedPlace;
PlaceReading ReadPlace(const CommandPlace& place, const std::string& dateText) {
  return ReadPlaceOnDate(place, dateText, Command::Sun);
}
using PlaceClock = ClockOfPlace;

std::string DateTextOfDays(std::int64_t days) { return DateText(CivilFromDays(days)); }

std::int64_t DaysOf(const CalendarDate& d) { return DaysOfDate(d); }

precise::SunMomentRequest MomentOf(const ObserverInput& input, std::int64_t local,
                                   std::int64_t offset, const precise::ObserverHorizon& horizon) {
  const std::int64_t days = FloorDiv(local, SecondsPerDay);
  const CalendarDate date = CivilFromDays(days);
  return {.year = static_cast<int>(date.year),
          .month = static_cast<int>(date.month),
          .day = static_cast<int>(date.day),
          .seconds = static_cast<double>(local - days * SecondsPerDay),
          .latitude = input.latitude,
          .longitude = input.longitude,
          .clockOffset = static_cast<double>(offset) / SecondsPerHour,
          .horizon = horizon};
}

int Fail(const CommandOutput& output, std::ostream& err) {
  err << output.err;
  return output.status;
}

// "15.12.2009 20:00" or "20:00": the date's text (empty without one) and the time's.
struct DateAndTimeText {
  std::string date, time;
};
DateAndTimeText SplitMoment(const std::string& text) {
  const std::size_t space = text.rfind(' ');
  if (space == std::string::npos) return {"", text};
  std::size_t end = space;
  while (end > 0 && text[end - 1] == ' ') --end;
  return {text.substr(0, end), text.substr(space + 1)};
}

std::optional<CommandOutput> UsageOf(const CommandOptions& o) {
  const auto usage = [](const char* message) { return UsageError(message, Command::Sun); };
  const bool watch = o.from || o.to;
  if (o.variation && !o.compass) return usage("--variation только вместе с --compass");
  if (o.at && o.time) return usage("--at задает момент сам: без --time");
  if (watch && !(o.from && o.to)) return usage("таблица вахты задается --from и --to вместе");
  if (watch && (o.time || o.at || o.compass)) {
    return usage("таблица вахты (--from, --to) без --time, --at и --compass");
  }
  if (o.stepSeconds && !watch) return usage("--step только с --from и --to");
  return std::nullopt;
}

// What every moment of one run shares: the place, its clock, the run's today on that clock, the
// observer's horizon and the decimal separator.
struct SunRun {
  const CommandPlace& place;
  PlaceClock clock;
  std::int64_t localNow = 0;  // the run's instant on the place's clock
  std::string today;          // its date's text
  precise::ObserverHorizon horizon;
  char separator = '.';
};

// The clock's zone and summer time, which without --tz hold on every date, read on the date
// given or on the run's.
std::optional<CommandOutput> ReadRun(const CommandPlace& place, const CommandOptions& options,
                                     const CommandContext& context, std::optional<SunRun>& run) {
  const PlaceReading first = ReadPlace(place, options.date.value_or(DateText(context.today)));
  if (!first.input) return first.refusal;
  const PlaceClock clock{place, first.input->clockOffset};
  const std::int64_t localNow = context.clock + clock.offsetAt(context.clock);
  run.emplace(SunRun{.place = place,
                     .clock = clock,
                     .localNow = localNow,
                     .today = DateTextOfDays(FloorDiv(localNow, SecondsPerDay)),
                     .horizon = HorizonOf(options),
                     .separator = options.separator.value_or(context.decimalSeparator)});
  return std::nullopt;
}

// One moment of the clock on a date's text: its UTC instant, or the answer that refuses it.
struct LocalMoment {
  std::optional<std::int64_t> utc;
  std::optional<std::string> repeated;  // the note on a reading the clock shows twice
  PlaceReading place;
  CommandOutput refusal;
};

// The date's text empty: --date's, or the run's today; the time's none: the run's time of day.
// after: a watch's start, past which an end without its date is taken.
LocalMoment LocalMomentOf(const SunRun& run, const CommandOptions& options,
                          const std::string& dateText, const std::optional<std::string>& timeText,
                          std::optional<std::int64_t> after) {
  LocalMoment local;
  local.place =
      ReadPlace(run.place, dateText.empty() ? options.date.value_or(run.today) : dateText);
  if (!local.place.input) {
    local.refusal = local.place.refusal;
    return local;
  }
  std::int64_t seconds = (run.localNow % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
  if (timeText) {
    const Reading time = ReadClockTime(*timeText);
    if (!time.value) {
      local.refusal = {
          ExitRefused, "",
          std::string(precise::PreciseErrorText(precise::PreciseError::BadTime)) + "\n"};
      return local;
    }
    seconds = static_cast<std::int64_t>(*time.value);
  }
  std::int64_t reading = DaysOf(local.place.date) * SecondsPerDay + seconds;
  // A watch's end without its date ends on the next day when it reads earlier than the start.
  if (after && dateText.empty() && reading <= *after) reading += SecondsPerDay;
  const ReadingInstant instant = run.clock.utcOf(reading);
  local.utc = instant.utc;
  local.repeated = RepeatedReadingText(instant);
  if (!local.utc) {
    local.refusal = {ExitRefused, "", SkippedTimeText};
  }
  return local;
}

// The compass bearing and the chart's variation as numbers, or the refusal of one out of range.
struct CompassReadings {
  std::optional<double> compass, variation;
  std::optional<CommandOutput> refusal;
};
CompassReadings ReadCompass(const CommandOptions& options) {
  CompassReadings readings;
  if (options.compass) readings.compass = ReadCompassBearing(*options.compass).value;
  if (options.variation) readings.variation = ReadVariation(*options.variation).value;
  if (options.compass && !readings.compass) {
    readings.refusal = CommandOutput{ExitRefused, "", std::string(BadCompassText) + "\n"};
  } else if (options.variation && !readings.variation) {
    readings.refusal = CommandOutput{ExitRefused, "", std::string(BadVariationText) + "\n"};
  }
  return readings;
}

std::optional<precise::HorizonCrossing> CrossingOf(const CommandOptions& options) {
  if (!options.at) return std::nullopt;
  return *options.at == "rising" ? precise::HorizonCrossing::Rising
                                 : precise::HorizonCrossing::Setting;
}

// The question of one moment: --at's date at its clock's noon, or --time (or now) on the clock,
// with the note on a reading the clock shows twice.
std::optional<CommandOutput> AskMoment(const SunRun& run, const CommandOptions& options,
                                       SunQuestion& question,
                                       std::optional<std::string>& repeated) {
  if (question.at) {
    const PlaceReading day = ReadPlace(run.place, options.date.value_or(run.today));
    if (!day.input) return day.refusal;
    const std::int64_t noon = DaysOf(day.date) * SecondsPerDay + NoonSeconds;
    const std::int64_t offset = std::llround(day.noonOffset * SecondsPerHour);
    question.moment = MomentOf(*day.input, noon, offset, run.horizon);
    return std::nullopt;
  }
  const LocalMoment local = LocalMomentOf(run, options, "", options.time, std::nullopt);
  if (!local.utc) return local.refusal;
  const std::int64_t offset = run.clock.offsetAt(*local.utc);
  question.moment = MomentOf(*local.place.input, *local.utc + offset, offset, run.horizon);
  repeated = local.repeated;
  return std::nullopt;
}

SunQuestion QuestionOf(const CommandOptions& options, const CompassReadings& readings) {
  SunQuestion question;
  question.at = CrossingOf(options);
  question.compass = readings.compass;
  question.variation = readings.variation;
  question.sextant = options.horizon.has_value();
  question.halfCircle = options.halfCircleFromPole ? BearingHalfCircle::FromElevatedPole
                                                   : BearingHalfCircle::FromNorth;
  return question;
}

int RunMoment(const SunRun& run, const CommandOptions& options, const CompassReadings& readings,
              std::ostream& out, std::ostream& err) {
  SunQuestion question = QuestionOf(options, readings);
  std::optional<std::string> repeated;
  if (const auto refusal = AskMoment(run, options, question, repeated)) return Fail(*refusal, err);
  const SunAnswer answer = AnswerSun(question, run.separator);
  if (answer.error) return Fail({ExitRefused, "", *answer.error + "\n"}, err);
  if (options.json) {
    out << SunJson(answer, {run.place.timeZoneName, question.at}) << "\n";
  } else {
    for (const std::string& line : answer.lines) out << line << "\n";
    if (repeated) out << *repeated << "\n";
  }
  return ExitOk;
}

// A watch's table: a row every step from --from to --to, each on the clock of its instant.
int RunWatch(const SunRun& run, const CommandOptions& options, std::ostream& out,
             std::ostream& err) {
  const DateAndTimeText from = SplitMoment(*options.from), to = SplitMoment(*options.to);
  const LocalMoment start = LocalMomentOf(run, options, from.date, from.time, std::nullopt);
  if (!start.utc) return Fail(start.refusal, err);
  const LocalMoment end =
      LocalMomentOf(run, options, to.date, to.time, *start.utc + run.clock.offsetAt(*start.utc));
  if (!end.utc) return Fail(end.refusal, err);
  if (*end.utc < *start.utc) return Fail(UsageError("--to раньше --from", Command::Sun), err);
  const std::int64_t step = options.stepSeconds.value_or(DefaultStep);
  if ((*end.utc - *start.utc) / step + 1 > MostRows) {
    return Fail(UsageError("в таблице вахты больше " + std::to_string(MostRows) +
                               " строк: возьмите шаг больше",
                           Command::Sun),
                err);
  }
  const CsvDialect dialect = CsvDialectOf(options.separator.value_or('.'));
  const SunContext context{run.place.timeZoneName, std::nullopt};
  if (!options.json) out << SunCsvHeader(dialect);
  WatchRows rows = WatchRowsEvery(step);
  for (std::int64_t utc = *start.utc; utc <= *end.utc; utc += step) {
    const std::int64_t offset = run.clock.offsetAt(utc);
    const SunAnswer answer = AnswerWatchRow(
        rows, MomentOf(*start.place.input, utc + offset, offset, run.horizon), run.separator);
    if (answer.error) return Fail({ExitRefused, "", *answer.error + "\n"}, err);
    out << (options.json ? SunJson(answer, context) + "\n" : SunCsvRow(answer, dialect));
  }
  return ExitOk;
}

}  // namespace

int RunSunCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                  std::ostream& err) {
  if (const auto usage = UsageOf(options)) return Fail(*usage, err);
  PlaceSource places(Command::Sun, options, context);
  if (places.error()) return Fail(*places.error(), err);
  const std::optional<CommandPlace> place = places.next();
  if (!place) return Fail(*places.failure(), err);
  std::optional<SunRun> run;
  if (const auto refusal = ReadRun(*place, options, context, run)) return Fail(*refusal, err);
  const CompassReadings readings = ReadCompass(options);
  if (readings.refusal) return Fail(*readings.refusal, err);
  return options.from ? RunWatch(*run, options, out, err)
                      : RunMoment(*run, options, readings, out, err);
}

}  // namespace ortivo
