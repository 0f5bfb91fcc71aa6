#include "cli/commands/sight_command.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>

#include "cli/commands/sights_file.h"
#include "cli/options/shown_text.h"
#include "cli/places/place_clock.h"
#include "cli/zones/zone_failure_text.h"
#include "engine/arithmetic.h"
#include "engine/julian.h"
#include "engine/units.h"
#include "formats/sight_json.h"
#include "formats/sight_svg.h"
#include "present/sight_lines.h"

namespace ortivo {

namespace {

constexpr std::string_view StandardInputName = "-";

int Fail(const CommandOutput& output, std::ostream& err) {
  err << output.err;
  return output.status;
}

CommandOutput Usage(const std::string& message) { return UsageError(message, Command::Sight); }

std::optional<CommandOutput> UsageOf(const CommandOptions& o) {
  if (o.sights && (o.altitude || o.time || o.limb || o.indexCorrection || o.noon)) {
    return Usage("с --sights время, высота, край и поправка индекса — из файла");
  }
  if (!o.sights && !o.altitude) return Usage("не указана высота --hs (или файл --sights)");
  if (!o.sights && !o.noon && !o.time) return Usage("не указано время наблюдения --time");
  if (!o.sights && (o.course || o.speed)) return Usage("--course и --speed только с --sights");
  if (o.json && o.format) return Usage("--json или --format: одно из двух");
  return std::nullopt;
}

// One sight's moment on the place's clock, or the answer that refuses it.
struct Moment {
  std::optional<SightObservation> observation;
  std::optional<std::string> repeated;  // the note on a reading the clock shows twice
  CommandOutput refusal;
};

Moment MomentOf(const CommandPlace& place, const ClockOfPlace& clock, const std::string& dateText,
                std::optional<double> seconds) {
  Moment moment;
  const DatedPlace day = ReadPlaceOnDate(place, dateText, Command::Sight);
  if (!day.input) {
    moment.refusal = day.refusal;
    return moment;
  }
  SightObservation o;
  o.year = static_cast<int>(day.date.year);
  o.month = static_cast<int>(day.date.month);
  o.day = static_cast<int>(day.date.day);
  o.clockOffset = day.noonOffset;
  if (seconds) {
    const std::int64_t local =
        DaysOfDate(day.date) * SecondsPerDay + static_cast<std::int64_t>(*seconds);
    const ReadingInstant instant = clock.utcOf(local);
    if (!instant.utc) {
      moment.refusal = {ExitRefused, "", SkippedTimeText};
      return moment;
    }
    moment.repeated = RepeatedReadingText(instant);
    o.clockOffset = static_cast<double>(clock.offsetAt(*instant.utc)) / SecondsPerHour;
    o.seconds = seconds;
  }
  moment.observation = o;
  return moment;
}

// The sights of --sights, each on its date's clock; the answer that refuses them, with the line.
struct SightsReading {
  std::vector<SightObservation> sights;
  std::vector<std::string> notes;  // of the readings the clock shows twice, with their lines
  std::optional<CommandOutput> refusal;
};

SightsReading ReadSights(std::istream& in, const std::string& shown, const CommandPlace& place,
                         const ClockOfPlace& clock, const SightObservation& defaults) {
  SightsReading reading;
  SightReader reader(in);
  const auto refuse = [&](int line, const std::string& message) {
    reading.refusal = CommandOutput{ExitRefused, "",
                                    std::string(ProgramName) + ": " + shown + ": строка " +
                                        std::to_string(line) + ": " + message + "\n"};
    return reading;
  };
  while (const std::optional<SightLine> line = reader.next()) {
    if (line->error) return refuse(line->line, ShownText(*line->error));
    if (static_cast<int>(reading.sights.size()) == MostSights) {
      return refuse(line->line, "больше " + std::to_string(MostSights) + " наблюдений");
    }
    const Moment moment = MomentOf(place, clock, line->date, line->seconds);
    if (!moment.observation) {
      std::string message = moment.refusal.err;
      while (!message.empty() && message.back() == '\n') message.pop_back();
      if (message.rfind(std::string(ProgramName) + ": ", 0) == 0) {
        message.erase(0, std::string(ProgramName).size() + 2);
      }
      return refuse(line->line, message.substr(0, message.find('\n')));
    }
    if (moment.repeated) {
      reading.notes.push_back("строка " + std::to_string(line->line) + ": " + *moment.repeated);
    }
    SightObservation o = *moment.observation;
    o.sextantAltitude = line->altitude;
    o.limb = line->limb;
    o.horizon = defaults.horizon;
    if (line->height) o.horizon.heightOfEye = *line->height;
    o.indexCorrection = line->indexCorrection.value_or(defaults.indexCorrection);
    reading.sights.push_back(o);
  }
  if (reader.failed()) {
    reading.refusal = CommandOutput{
        ExitUsage, "", std::string(ProgramName) + ": не удалось прочитать " + shown + "\n"};
  } else if (reading.sights.empty()) {
    reading.refusal = CommandOutput{
        ExitRefused, "", std::string(ProgramName) + ": в " + shown + " нет ни одного наблюдения\n"};
  }
  return reading;
}

SightsReading SightsOfFile(const CommandOptions& options, const CommandContext& context,
                           const CommandPlace& place, const ClockOfPlace& clock,
                           const SightObservation& defaults) {
  const std::string& name = *options.sights;
  const std::string shown = "--sights «" + ShownText(name) + "»";
  const auto usage = [](const std::string& message) {
    return SightsReading{{}, {}, Usage(message)};
  };
  if (name == StandardInputName) {
    if (context.input == nullptr) return usage("не удалось прочитать " + shown);
    return ReadSights(*context.input, shown, place, clock, defaults);
  }
  std::error_code ignored;
  if (std::filesystem::is_directory(name, ignored)) {
    return usage(shown + " — папка, а не файл наблюдений");
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) return usage("не удалось открыть " + shown);
  return ReadSights(file, shown, place, clock, defaults);
}

}  // namespace

int RunSightCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                    std::ostream& err) {
  if (const auto usage = UsageOf(options)) return Fail(*usage, err);
  PlaceSource places(Command::Sight, options, context);
  if (places.error()) return Fail(*places.error(), err);
  const std::optional<CommandPlace> only = places.next();
  if (!only) return Fail(*places.failure(), err);
  const CommandPlace& place = *only;
  const char separator = options.separator.value_or(context.decimalSeparator);

  // The dead reckoning and the clock's zone and summer time, read on the date given or the run's.
  const DatedPlace first =
      ReadPlaceOnDate(place, options.date.value_or(DateText(context.today)), Command::Sight);
  if (!first.input) return Fail(first.refusal, err);
  const ClockOfPlace clock{place, first.input->clockOffset};
  const std::int64_t localNow = context.clock + clock.offsetAt(context.clock);
  const std::string today = DateText(CivilFromDays(FloorDiv(localNow, SecondsPerDay)));

  SightObservation defaults;
  defaults.horizon = HorizonOf(options);
  defaults.indexCorrection = options.indexCorrection.value_or(0);

  SightRequest request;
  request.dr = {.latitude = first.input->latitude, .longitude = first.input->longitude};
  request.noon = options.noon;
  request.run = {.course = options.course.value_or(0), .speed = options.speed.value_or(0)};
  std::vector<std::string> notes;
  if (options.sights) {
    SightsReading reading = SightsOfFile(options, context, place, clock, defaults);
    if (reading.refusal) return Fail(*reading.refusal, err);
    request.sights = std::move(reading.sights);
    notes = std::move(reading.notes);
  } else {
    std::optional<double> seconds;
    if (options.time) {
      seconds = ReadClockTime(*options.time).value;
      if (!seconds) {
        return Fail({ExitRefused, "",
                     std::string(precise::PreciseErrorText(precise::PreciseError::BadTime)) + "\n"},
                    err);
      }
    }
    const Moment moment = MomentOf(place, clock, options.date.value_or(today), seconds);
    if (!moment.observation) return Fail(moment.refusal, err);
    if (moment.repeated) notes.push_back(*moment.repeated);
    SightObservation o = *moment.observation;
    const Reading altitude = ReadSextantAltitude(*options.altitude);
    if (!altitude.value) return Fail({ExitRefused, "", std::string(BadAltitudeText) + "\n"}, err);
    o.sextantAltitude = *altitude.value;
    o.limb = options.limb ? *ReadLimb(*options.limb) : precise::Limb::Lower;
    o.horizon = defaults.horizon;
    o.indexCorrection = defaults.indexCorrection;
    request.sights.push_back(o);
  }

  const SightAnswer answer = AnswerSight(request, separator);
  if (answer.error) return Fail({ExitRefused, "", *answer.error + "\n"}, err);
  if (options.json) {
    out << SightJson(request, answer) << "\n";
  } else if (options.format && *options.format == "svg") {
    out << SightSvg(request.dr, answer);
  } else {
    for (const std::string& note : notes) out << note << "\n";
    for (const std::string& line : answer.lines) out << line << "\n";
  }
  return ExitOk;
}

}  // namespace ortivo
