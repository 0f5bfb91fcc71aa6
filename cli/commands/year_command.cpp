#include "cli/commands/year_command.h"

#include <array>
#include <cerrno>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>

#include "cli/commands/headless_report_window.h"
#include "cli/commands/reason_keeping_report.h"
#include "cli/options/shown_text.h"
#include "cli/options/system_error_text.h"
#include "cli/places/angle_text.h"
#include "cli/places/command_places.h"
#include "cli/places/place_fields.h"
#include "engine/arithmetic.h"
#include "files/disk_report_folder.h"
#include "files/file_report_sink.h"
#include "files/memory_report_sink.h"
#include "files/system_port.h"
#include "files/whole_file_writer.h"
#include "formats/year_tables.h"
#include "present/precise_lines.h"
#include "report/page_writer.h"
#include "report/report_folder.h"
#include "report/year_days.h"
#include "report/year_report_run.h"

namespace ortivo {

namespace {

constexpr std::string_view WriteFailure = "Не удалось записать файл: ";
constexpr std::string_view WrittenTo = "Отчет записан в файл: ";

enum class YearFormat { Html, Csv, Ics, Svg };

// One place's computed year.
struct PlaceYear {
  CommandPlace place;
  YearPlace where;
  std::vector<YearDay> days;
  std::vector<precise::PreciseDay> precise;  // with --precise, one for each day
  std::string inputKey;                      // of the calendar's UIDs
};

struct TableWriting {
  CsvDialect dialect;
  bool twilight = false;
  std::int64_t stamp = 0;
  bool places = false;
  bool precise = false;
};

// The precise day of each day of the year, on that day's clock; the message where it refuses.
struct PreciseYear {
  std::vector<precise::PreciseDay> days;
  std::optional<std::string> error;
};
PreciseYear PreciseDaysOf(const ObserverInput& input, const std::vector<YearDay>& days,
                          const precise::ObserverHorizon& horizon) {
  PreciseYear year;
  precise::PreciseEphemeris ephemeris;  // the Sun's nodes and the next rising, for every day
  for (const YearDay& day : days) {
    precise::PreciseRequest request = PreciseRequestOf(input, horizon);
    request.year = static_cast<int>(day.when.date.year);
    request.month = static_cast<int>(day.when.date.month);
    request.day = static_cast<int>(day.when.date.day);
    request.clockOffset = day.clockOffset;
    request.targets = PreciseTargetsOf(day.events);
    const precise::PreciseOutcome outcome = precise::ComputePreciseDay(request, ephemeris);
    if (!outcome.day) return {{}, std::string(precise::PreciseErrorText(*outcome.error))};
    year.days.push_back(*outcome.day);
  }
  return year;
}

// The parts of a table, for places that come one at a time: the head (only is the one place when
// there is only one, none when there are several), each place's part, the foot.
std::string NoPart(const TableWriting&) { return ""; }

std::string CsvHead(const PlaceYear*, const TableWriting& w) {
  return CsvHeader(w.dialect, w.places, w.precise);
}

std::string CsvPlace(const PlaceYear& year, const TableWriting& w) {
  std::string csv;
  const std::string* name = year.place.name ? &*year.place.name : nullptr;
  for (std::size_t i = 0; i < year.days.size(); ++i) {
    const YearDay& day = year.days[i];
    csv += CsvRow(w.dialect, {name, day.when.date, day.clockOffset, day.events,
                              w.precise ? &year.precise[i] : nullptr, &day.instantClock});
  }
  return csv;
}

IcsPlace IcsPlaceOf(const PlaceYear& year, const TableWriting& w) {
  return {year.place.name ? &*year.place.name : nullptr, year.where, &year.days,
          w.precise ? &year.precise : nullptr, year.inputKey};
}

std::string IcsHead(const PlaceYear* only, const TableWriting& w) {
  if (only == nullptr) return YearIcsHead(nullptr);
  const IcsPlace place = IcsPlaceOf(*only, w);
  return YearIcsHead(&place);
}

std::string IcsPlaceEvents(const PlaceYear& year, const TableWriting& w) {
  return YearIcsEvents(IcsPlaceOf(year, w), w.twilight, w.stamp);
}

std::string IcsFoot(const TableWriting&) { return YearIcsFoot(); }

std::string SvgHead(const PlaceYear*, const TableWriting&) { return ""; }

std::string SvgPlace(const PlaceYear& year, const TableWriting& w) {
  return YearSvg(year.days, year.where, w.precise ? &year.precise : nullptr);
}

struct YearFormatEntry {
  std::string_view name;
  std::string_view description;  // for the help
  YearFormat format;
  bool manyPlaces;  // takes --places
  bool zones;       // takes --tz and --utc
  // The parts of the table; none: the page.
  std::string (*head)(const PlaceYear* only, const TableWriting&);
  std::string (*place)(const PlaceYear&, const TableWriting&);
  std::string (*foot)(const TableWriting&);
};

constexpr std::array<YearFormatEntry, 4> Formats = {{
    {"html", "страница отчета", YearFormat::Html, false, false, nullptr, nullptr, nullptr},
    {"csv", "таблица", YearFormat::Csv, true, true, CsvHead, CsvPlace, NoPart},
    {"ics", "календарь", YearFormat::Ics, true, true, IcsHead, IcsPlaceEvents, IcsFoot},
    {"svg", "рисунок года", YearFormat::Svg, false, true, SvgHead, SvgPlace, NoPart},
}};

// The table's text as its places come: to the standard output at once, or into a named file's
// replacement, which takes the old file's place whole when the table ends (or never), so that
// memory holds one place's text whatever the table's length. The first place waits for a second,
// which tells the head whether it names one place or several.
class TableOutput {
 public:
  // path: the named file, opened at the table's first piece; empty for the standard output.
  TableOutput(const YearFormatEntry& format, const TableWriting& writing, std::ostream& out,
              std::string path)
      : format_(format), writing_(writing), out_(out), path_(std::move(path)) {}

  void add(PlaceYear year) {
    if (!first_ && !headWritten_) {
      first_ = std::move(year);
      return;
    }
    if (!headWritten_) {
      write(format_.head(nullptr, writing_));
      write(format_.place(*first_, writing_));
      first_.reset();
      headWritten_ = true;
    }
    write(format_.place(year, writing_));
  }

  // False when no place was added.
  bool finish() {
    if (first_) {
      write(format_.head(&*first_, writing_));
      write(format_.place(*first_, writing_));
      first_.reset();
      headWritten_ = true;
    }
    if (headWritten_) write(format_.foot(writing_));
    return headWritten_;
  }

  // A named file that took nothing more (a full disk): the rest need not be computed.
  bool failed() const { return failed_; }

  // The named file in its place, whole; false when it is not.
  // False when the file could not be written whole; error() then says why, as the system said it
  // at the first failure (0 where it said nothing).
  bool commit() {
    if (failed_) return false;
    errno = 0;
    failed_ = !file_.commit();
    if (failed_) error_ = errno;
    return !failed_;
  }
  int error() const { return error_; }

 private:
  void write(const std::string& text) {
    if (path_.empty()) {
      out_ << text;
      return;
    }
    if (failed_) return;
    errno = 0;
    if (!opened_) failed_ = !file_.open(path_);
    opened_ = true;
    if (!failed_) failed_ = !file_.write(text);
    if (failed_) error_ = errno;
  }

  const YearFormatEntry& format_;
  const TableWriting& writing_;
  std::ostream& out_;
  std::string path_;
  WholeFileWriter file_;
  bool opened_ = false;
  std::optional<PlaceYear> first_;
  bool headWritten_ = false;
  bool failed_ = false;
  int error_ = 0;
};

std::string FormatNames() {
  std::vector<std::string_view> names;
  for (const auto& format : Formats) names.push_back(format.name);
  return Alternatives(names);
}

// The folder of a named file with its closing separator, which the run tests and creates as it
// does its own folder, and the file's name in it; the name's bytes as given, split as bytes, so
// that the page's path is the one the other formats' writer opens (never converted through a
// code page of the C library's locale, which mangles a Cyrillic name on Windows).
struct NamedPath {
  std::string folder;
  std::string fileName;
};
constexpr char CurrentFolder[] = "./";
NamedPath SplitPath(const std::string& path) {
  const std::string absolute = AbsolutePath(path);
  const std::size_t cut = absolute.find_last_of(PathSeparators);
  if (cut == std::string::npos) return {CurrentFolder, absolute};  // the current folder is unknown
  return {absolute.substr(0, cut + 1), absolute.substr(cut + 1)};
}

// The standard output's page needs no folder: it is written in memory, whole, and reaches the
// output only when the run has ended well.
class NoFolder : public ReportFolder {
 public:
  std::string path() const override { return ""; }
  bool exists() const override { return true; }
  bool create() override { return true; }
};

// The run's outcome as the exit status and the message; a failed file adds the system's reason
// (0: none).
int OutcomeOf(ReportOutcome outcome, const HeadlessReportWindow& window, int reason,
              std::ostream& err) {
  switch (outcome) {
    case ReportOutcome::Written:
      return ExitOk;
    case ReportOutcome::Refused:
      err << window.firstLine() << "\n";
      return ExitRefused;
    case ReportOutcome::Failed:
    case ReportOutcome::Ignored:
      err << window.failure();
      if (reason != 0) err << " (" << SystemErrorText(reason) << ")";
      err << "\n";
      return ExitFileFailed;
  }
  return ExitFileFailed;
}

// The window's run, page and all: the window's summer-time rule, into the report folder, a named
// file or the standard output.
int RunPage(const FieldTexts& texts, char separator, const CommandOptions& options,
            const CommandContext& context, std::ostream& out, std::ostream& err) {
  HeadlessReportWindow window(texts, separator);
  const std::string output = options.output.value_or("");
  if (output == StandardOutputName) {
    MemoryReportSink page;
    NoFolder noFolder;
    YearReportRun run(noFolder, page, StandardOutputName);
    const int status = OutcomeOf(run.run(window), window, 0, err);
    if (status == ExitOk) out << page.bytes();
    return status;
  }
  FileReportSink reportFile;
  const NamedPath named = output.empty() ? NamedPath{context.reportFolder, ""} : SplitPath(output);
  DiskReportFolder disk(named.folder);
  int reason = 0;
  ReasonKeepingFolder folder(disk, reason);
  ReasonKeepingSink sink(reportFile, reason);
  YearReportRun run(folder, sink, named.fileName);
  const ReportOutcome outcome = run.run(window);  // sets the reason
  const int status = OutcomeOf(outcome, window, reason, err);
  // A page in the default folder says where it went, which a missing HOME may have moved.
  if (status == ExitOk && output.empty()) err << WrittenTo << reportFile.path() << "\n";
  return status;
}

// One place's year for the table, or why it is refused: a usage error of the command's own
// options (usage), or a message about the place.
struct PlaceYearOutcome {
  std::optional<PlaceYear> year;
  std::string refusal;
  bool usage = false;
};

PlaceYearOutcome YearOfPlace(const CommandPlace& place, const std::string& date,
                             const CommandOptions& options, bool many) {
  if (place.error) return {std::nullopt, *place.error};
  // The first day's zone stands for the validation; each day then takes its own.
  const DatedOptions first = OptionsOnDate(place, date, DateOfText(date));
  const PlaceFields fields = FieldsOfPlace(first.options);
  if (!fields.texts) return {std::nullopt, fields.message, fields.status == ExitUsage && !many};
  // The run's validation and its days, without the page.
  const ObserverReading reading = ReadObserverInput(*fields.texts, ReadPurpose::YearReport);
  if (!reading.input) return {std::nullopt, std::string(InputErrorText(*reading.error))};
  const ObserverInput& input = *reading.input;
  PlaceYear year{place,
                 {ReportHeadValuesOf(input, *fields.texts), input.latitude, input.longitude},
                 ComputeYearDays(
                     input, reading.numbers,
                     ClockPolicyOf(place, Command::Year, TextOf(*fields.texts, Field::SummerTime))),
                 {},
                 IcsInputKey(input, place.timeZoneName.value_or(""),
                             options.precise ? std::optional(HorizonOf(options)) : std::nullopt)};
  // A date the zone's clock skipped is none of its calendar's.
  std::erase_if(year.days,
                [&](const YearDay& day) { return ZoneSkipsDate(place, day.when.julianNoon); });
  if (options.precise) {
    PreciseYear precise = PreciseDaysOf(input, year.days, HorizonOf(options));
    if (precise.error) return {std::nullopt, *precise.error};
    year.precise = std::move(precise.days);
  }
  return {std::move(year)};
}

int RunTable(const YearFormatEntry& format, const CommandOptions& options,
             const CommandContext& context, std::ostream& out, std::ostream& err) {
  PlaceSource places(Command::Year, options, context);
  if (places.error()) {
    err << places.error()->err;
    return places.error()->status;
  }
  const bool many = places.many();
  const std::string output = options.output.value_or("");
  const bool toFile = !output.empty() && output != StandardOutputName;
  const TableWriting writing{CsvDialectOfOption(options.separator), options.twilight, context.now,
                             many, options.precise};
  TableOutput table(format, writing, out, toFile ? output : "");
  int status = ExitOk;
  while (!table.failed()) {
    std::optional<CommandPlace> next = places.next();
    if (!next) break;
    // The date left out is today on each place's own clock.
    const std::string date = options.date.value_or(DateText(TodayOf(*next, context)));
    PlaceYearOutcome outcome = YearOfPlace(*next, date, options, many);
    if (outcome.usage) {
      err << UsageError(outcome.refusal, Command::Year).err;
      return ExitUsage;
    }
    if (!outcome.year) {
      err << (many ? PlaceLineMessage(*next, outcome.refusal) : outcome.refusal) << "\n";
      status = ExitRefused;
      continue;
    }
    table.add(std::move(*outcome.year));
  }
  const bool written = table.finish();
  if (const std::optional<CommandOutput> failure = places.failure()) {
    err << failure->err;
    return failure->status;
  }
  if (!written) return status == ExitOk ? ExitRefused : status;
  if (toFile && !table.commit()) {
    // Why, as the system said it: no such folder, no room, a read-only disk.
    err << WriteFailure << ShownText(output);
    if (table.error() != 0) err << " (" << SystemErrorText(table.error()) << ")";
    err << "\n";
    return ExitFileFailed;
  }
  return status;
}

}  // namespace

std::string YearFormatList() {
  std::vector<FormatDescription> list;
  for (const auto& format : Formats) list.push_back({format.name, format.description});
  return FormatList(list);
}

int RunYearCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                   std::ostream& err) {
  const YearFormatEntry* format = &Formats.front();
  if (options.format) {
    format = nullptr;
    for (const YearFormatEntry& entry : Formats) {
      if (entry.name == *options.format) format = &entry;
    }
    if (format == nullptr) {
      err << UsageError("неверное значение --format «" + ShownValue(*options.format) +
                            "»: ожидается " + FormatNames(),
                        Command::Year)
                 .err;
      return ExitUsage;
    }
  }
  if (options.places && !format->manyPlaces) {
    err << UsageError("--places — для таблицы и календаря (--format csv или ics)", Command::Year)
               .err;
    return ExitUsage;
  }
  if (options.precise && format->format == YearFormat::Html) {
    err << UsageError("точный расчет — для csv, ics и svg (--format)", Command::Year).err;
    return ExitUsage;
  }
  if ((options.timeZone || options.utc) && !format->zones) {
    err << UsageError(
               "страница отчета считается по правилу окна; --tz и --utc — для csv, ics и svg",
               Command::Year)
               .err;
    return ExitUsage;
  }
  switch (format->format) {
    case YearFormat::Html: {
      PlaceSource places(Command::Year, options, context);
      if (places.error()) {
        err << places.error()->err;
        return places.error()->status;
      }
      const CalendarDate today = places.today();
      ObserverOptions observer = places.next()->options;
      observer.date = options.date.value_or(DateText(today));
      const PlaceFields fields = FieldsOfPlace(observer);
      if (!fields.texts) {
        if (fields.status == ExitUsage) {
          err << UsageError(fields.message, Command::Year).err;
        } else {
          err << fields.message << "\n";
        }
        return fields.status;
      }
      return RunPage(*fields.texts, options.separator.value_or(context.decimalSeparator), options,
                     context, out, err);
    }
    case YearFormat::Csv:
    case YearFormat::Ics:
    case YearFormat::Svg:
      return RunTable(*format, options, context, out, err);
  }
  return ExitUsage;
}

}  // namespace ortivo
