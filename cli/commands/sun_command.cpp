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
                                   std::int64_t offset, double height) {
  const std::int64_t days = FloorDiv(local, SecondsPerDay);
  const CalendarDate date = CivilFromDays(days);
  return {.year = static_cast<int>(date.year),
          .month = static_cast<int>(date.month),
          .day = static_cast<int>(date.day),
          .seconds = static_cast<double>(local - days * SecondsPerDay),
          .latitude = input.latitude,
          .longitude = input.longitude,
          .clockOffset = static_cast<double>(offset) / SecondsPerHour,
          .heightOfEye = height};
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

}  // namespace

int RunSunCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                  std::ostream& err) {
  if (const auto usage = UsageOf(options)) return Fail(*usage, err);
  PlaceSource places(Command::Sun, options, context);
  if (places.error()) return Fail(*places.error(), err);
  const std::optional<CommandPlace> only = places.next();
  if (!only) return Fail(*places.failure(), err);
  const CommandPlace& place = *only;
  const double height = options.heightOfEye.value_or(0);
  const char separator = options.separator.value_or(context.decimalSeparator);

  // The clock's zone and summer time, which without --tz hold on every date: read on the date
  // given, or on the run's.
  const PlaceReading first = ReadPlace(place, options.date.value_or(DateText(context.today)));
  if (!first.input) return Fail(first.refusal, err);
  const PlaceClock clock{place, first.input->clockOffset};
  const std::int64_t localNow = context.clock + clock.offsetAt(context.clock);
  const std::string today = DateTextOfDays(FloorDiv(localNow, SecondsPerDay));

  // One moment of the clock on a date's text: its UTC instant, or the answer that refuses it.
  struct Local {
    std::optional<std::int64_t> utc;
    std::optional<std::string> repeated;  // the note on a reading the clock shows twice
    PlaceReading place;
    CommandOutput refusal;
  };
  const auto localOf = [&](const std::string& dateText, std::optional<std::string> timeText,
                           std::optional<std::int64_t> after) -> Local {
    Local local;
    local.place = ReadPlace(place, dateText.empty() ? options.date.value_or(today) : dateText);
    if (!local.place.input) {
      local.refusal = local.place.refusal;
      return local;
    }
    std::int64_t seconds = (localNow % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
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
    const ReadingInstant instant = clock.utcOf(reading);
    local.utc = instant.utc;
    local.repeated = RepeatedReadingText(instant);
    if (!local.utc) {
      local.refusal = {ExitRefused, "", SkippedTimeText};
    }
    return local;
  };

  SunContext sunContext{place.timeZoneName, std::nullopt};
  if (options.at) {
    sunContext.at = *options.at == "rising" ? precise::HorizonCrossing::Rising
                                            : precise::HorizonCrossing::Setting;
  }
  std::optional<double> compass, variation;
  if (options.compass) compass = ReadCompassBearing(*options.compass).value;
  if (options.variation) variation = ReadVariation(*options.variation).value;
  if (options.compass && !compass)
    return Fail({ExitRefused, "", std::string(BadCompassText) + "\n"}, err);
  if (options.variation && !variation) {
    return Fail({ExitRefused, "", std::string(BadVariationText) + "\n"}, err);
  }

  if (!options.from) {
    SunQuestion question;
    question.compass = compass;
    question.variation = variation;
    question.at = sunContext.at;
    std::optional<std::string> repeated;
    if (question.at) {
      // The date's own clock, at its noon.
      const PlaceReading day = ReadPlace(place, options.date.value_or(today));
      if (!day.input) return Fail(day.refusal, err);
      const std::int64_t noon = DaysOf(day.date) * SecondsPerDay + NoonSeconds;
      const std::int64_t offset = std::llround(day.noonOffset * SecondsPerHour);
      question.moment = MomentOf(*day.input, noon, offset, height);
    } else {
      const Local local = localOf("", options.time, std::nullopt);
      if (!local.utc) return Fail(local.refusal, err);
      const std::int64_t offset = clock.offsetAt(*local.utc);
      question.moment = MomentOf(*local.place.input, *local.utc + offset, offset, height);
      repeated = local.repeated;
    }
    const SunAnswer answer = AnswerSun(question, separator);
    if (answer.error) return Fail({ExitRefused, "", *answer.error + "\n"}, err);
    if (options.json) {
      out << SunJson(answer, sunContext) << "\n";
    } else {
      for (const std::string& line : answer.lines) out << line << "\n";
      if (repeated) out << *repeated << "\n";
    }
    return ExitOk;
  }

  const DateAndTimeText from = SplitMoment(*options.from), to = SplitMoment(*options.to);
  const Local start = localOf(from.date, from.time, std::nullopt);
  if (!start.utc) return Fail(start.refusal, err);
  const Local end = localOf(to.date, to.time, *start.utc + clock.offsetAt(*start.utc));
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
  if (!options.json) out << SunCsvHeader(dialect);
  WatchRows rows = WatchRowsEvery(step);
  for (std::int64_t utc = *start.utc; utc <= *end.utc; utc += step) {
    const std::int64_t offset = clock.offsetAt(utc);
    const SunAnswer answer =
        AnswerWatchRow(rows, MomentOf(*start.place.input, utc + offset, offset, height), separator);
    if (answer.error) return Fail({ExitRefused, "", *answer.error + "\n"}, err);
    out << (options.json ? SunJson(answer, sunContext) + "\n" : SunCsvRow(answer, dialect));
  }
  return ExitOk;
}

}  // namespace ortivo
