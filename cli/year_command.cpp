#include "cli/year_command.h"

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>

#include "cli/angle_text.h"
#include "cli/clock_shift.h"
#include "cli/command_places.h"
#include "cli/headless_report_window.h"
#include "cli/place_fields.h"
#include "cli/shown_text.h"
#include "cli/year_tables.h"
#include "engine/arithmetic.h"
#include "files/disk_report_folder.h"
#include "files/file_report_sink.h"
#include "files/memory_report_sink.h"
#include "files/whole_file_writer.h"
#include "present/precise_lines.h"
#include "report/page_writer.h"
#include "report/report_folder.h"
#include "report/year_days.h"
#include "report/year_report_run.h"

namespace ortivo {

namespace {

constexpr char Program[] = "ortivo";
constexpr std::string_view WriteFailure = "Не удалось записать файл: ";
constexpr std::string_view WrittenTo = "Отчет записан в файл: ";

enum class YearFormat { Html, Csv, Ics, Svg };

// One place's computed year.
struct PlaceYear {
  const CommandPlace* place;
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
                          double heightOfEye) {
  PreciseYear year;
  for (const YearDay& day : days) {
    precise::PreciseRequest request = PreciseRequestOf(input, heightOfEye);
    request.year = static_cast<int>(day.when.date.year);
    request.month = static_cast<int>(day.when.date.month);
    request.day = static_cast<int>(day.when.date.day);
    request.clockOffset = day.clockOffset;
    const precise::PreciseOutcome outcome = precise::ComputePreciseDay(request);
    if (!outcome.day) return {{}, std::string(precise::PreciseErrorText(*outcome.error))};
    year.days.push_back(*outcome.day);
  }
  return year;
}

std::string CsvTable(const std::vector<PlaceYear>& years, const TableWriting& w) {
  std::string csv = CsvHeader(w.dialect, w.places, w.precise);
  for (const PlaceYear& year : years) {
    const std::string* name = year.place->name ? &*year.place->name : nullptr;
    for (std::size_t i = 0; i < year.days.size(); ++i) {
      const YearDay& day = year.days[i];
      csv += CsvRow(w.dialect, {name, day.when.date, day.clockOffset, day.events,
                                w.precise ? &year.precise[i] : nullptr});
    }
  }
  return csv;
}

std::string IcsTable(const std::vector<PlaceYear>& years, const TableWriting& w) {
  std::vector<IcsPlace> places;
  for (const PlaceYear& year : years) {
    places.push_back({year.place->name ? &*year.place->name : nullptr, year.where, &year.days,
                      w.precise ? &year.precise : nullptr, year.inputKey});
  }
  return YearIcs(places, w.twilight, w.stamp);
}

std::string SvgTable(const std::vector<PlaceYear>& years, const TableWriting& w) {
  return YearSvg(years.front().days, years.front().where,
                 w.precise ? &years.front().precise : nullptr);
}

struct YearFormatEntry {
  std::string_view name;
  YearFormat format;
  bool manyPlaces;                                                           // takes --places
  bool zones;                                                                // takes --tz and --utc
  std::string (*write)(const std::vector<PlaceYear>&, const TableWriting&);  // none: the page
};

constexpr std::array<YearFormatEntry, 4> Formats = {{
    {"html", YearFormat::Html, false, false, nullptr},
    {"csv", YearFormat::Csv, true, true, CsvTable},
    {"ics", YearFormat::Ics, true, true, IcsTable},
    {"svg", YearFormat::Svg, false, true, SvgTable},
}};

std::string FormatNames() {
  std::vector<std::string_view> names;
  for (const auto& format : Formats) names.push_back(format.name);
  return Alternatives(names);
}

// The folder of a named file with its closing separator, which the run tests and creates as it
// does its own folder, and the file's name in it; the name's bytes as given.
struct NamedPath {
  std::string folder;
  std::string fileName;
};
NamedPath SplitPath(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error);
  if (error) absolute = std::filesystem::path(path);
  return {absolute.parent_path().string() + "/", absolute.filename().string()};
}

// The standard output's page needs no folder: it is written in memory, whole, and reaches the
// output only when the run has ended well.
class NoFolder : public ReportFolder {
 public:
  std::string path() const override { return ""; }
  bool exists() const override { return true; }
  bool create() override { return true; }
};

int OutcomeOf(ReportOutcome outcome, const HeadlessReportWindow& window, std::ostream& err) {
  switch (outcome) {
    case ReportOutcome::Written:
      return ExitOk;
    case ReportOutcome::Refused:
      err << window.firstLine() << "\n";
      return ExitRefused;
    case ReportOutcome::Failed:
    case ReportOutcome::Ignored:
      err << window.failure() << "\n";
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
    const int status = OutcomeOf(run.run(window), window, err);
    if (status == ExitOk) out << page.bytes();
    return status;
  }
  FileReportSink reportFile;
  const NamedPath named = output.empty() ? NamedPath{context.reportFolder, ""} : SplitPath(output);
  DiskReportFolder folder(named.folder);
  YearReportRun run(folder, reportFile, named.fileName);
  const int status = OutcomeOf(run.run(window), window, err);
  // A page in the default folder says where it went, which a missing HOME may have moved.
  if (status == ExitOk && output.empty()) err << WrittenTo << reportFile.path() << "\n";
  return status;
}

// The days of one place: the window's run with its summer-time rule, or each day's zone and summer
// time from tzdata (or UTC), its clock times moved by what the fields cannot hold.
std::vector<YearDay> DaysOfPlace(const CommandPlace& place, const ObserverInput& input,
                                 const FieldTexts& texts, const DayNumbers& numbers) {
  if (!place.timeZone && !place.utc) {
    return ComputeYearDays(input, numbers, TextOf(texts, Field::SummerTime));
  }
  std::vector<YearDay> days;
  for (const YearDayDate& date : YearDayDates(numbers)) {
    const DatedOptions dated = OptionsOnDate(place, "", date.date);
    ObserverInput dayInput = input;
    dayInput.zone = static_cast<std::int16_t>(Val(WithAsciiMinus(dated.options.zone)));
    const std::string summer = dated.options.summerTime ? "1" : "";
    // The date's events, computed on the fields' day, on the date's clock.
    YearDayDate fieldDate = date;
    bool isLeap = numbers.isLeap;
    if (dated.fieldDays != 0) {
      const DayNumbers start =
          DayNumbersOfJulianNoon(numbers.isLeap, date.dayOfYear, date.julianNoon);
      if (const std::optional<DayNumbers> away = FieldDayNumbers(start, dated.fieldDays)) {
        fieldDate = {away->dayOfYear, away->julianNoon, JulianDateToCalendar(away->julianNoon),
                     WeekdayOfJulianDate(away->julianNoon)};
        isLeap = away->isLeap;
      }
    }
    const DayEvents events = ComputeYearDay(dayInput, isLeap, fieldDate, summer);
    days.push_back({date, dated.shownOffset, MovedClock(events, dated.restMinutes)});
  }
  return days;
}

std::string OneLine(std::string message) {
  for (char& c : message) {
    if (c == '\n') c = ' ';
  }
  return message;
}

int RunTable(const YearFormatEntry& format, const CommandOptions& options,
             const CommandContext& context, std::ostream& out, std::ostream& err) {
  const CommandPlaces places = PlacesOfOptions(Command::Year, options, context);
  if (places.error) {
    err << places.error->err;
    return places.error->status;
  }
  const bool many = options.places.has_value();
  const std::string date = options.date.value_or(DateText(TodayOf(places, context)));
  int status = ExitOk;
  std::vector<PlaceYear> years;
  for (const CommandPlace& place : places.places) {
    const auto refuse = [&](int answer, const std::string& message) {
      err << (many ? std::string(Program) + ": " + LineLabel(place) + OneLine(message) : message)
          << "\n";
      status = many ? ExitRefused : answer;
    };
    if (place.error) {
      refuse(ExitRefused, *place.error);
      continue;
    }
    // The first day's zone stands for the validation; each day then takes its own.
    const DatedOptions first = OptionsOnDate(place, date, DateOfText(date));
    const PlaceFields fields = FieldsOfPlace(first.options);
    if (!fields.texts) {
      if (fields.status == ExitUsage && !many) {
        err << UsageError(fields.message, Command::Year).err;
        return ExitUsage;
      }
      refuse(ExitRefused, fields.message);
      continue;
    }
    // The run's validation and its days, without the page.
    const ObserverReading reading = ReadObserverInput(*fields.texts, ReadPurpose::YearReport);
    if (!reading.input) {
      refuse(ExitRefused, std::string(InputErrorText(*reading.error)));
      continue;
    }
    const ObserverInput& input = *reading.input;
    years.push_back(
        {&place,
         {ReportHeadValuesOf(input, *fields.texts), input.latitude, input.longitude},
         DaysOfPlace(place, input, *fields.texts, reading.numbers),
         {},
         IcsInputKey(input, place.timeZoneName.value_or(""),
                     options.precise ? options.heightOfEye.value_or(0) : std::optional<double>())});
    if (options.precise) {
      PreciseYear precise =
          PreciseDaysOf(input, years.back().days, options.heightOfEye.value_or(0));
      if (precise.error) {
        years.pop_back();
        refuse(ExitRefused, *precise.error);
        continue;
      }
      years.back().precise = std::move(precise.days);
    }
  }
  if (years.empty()) return status == ExitOk ? ExitRefused : status;
  const TableWriting writing{CsvDialectOfOption(options.separator), options.twilight, context.now,
                             many, options.precise};
  const std::string text = format.write(years, writing);
  const std::string output = options.output.value_or("");
  if (output.empty() || output == StandardOutputName) {
    out << text;
  } else if (!WriteWholeFile(output, text)) {
    err << WriteFailure << ShownText(output) << "\n";
    return ExitFileFailed;
  }
  return status;
}

}  // namespace

int RunYearCommand(const CommandOptions& options, const CommandContext& context, std::ostream& out,
                   std::ostream& err) {
  const YearFormatEntry* format = &Formats.front();
  if (options.format) {
    format = nullptr;
    for (const YearFormatEntry& entry : Formats) {
      if (entry.name == *options.format) format = &entry;
    }
    if (format == nullptr) {
      err << UsageError("неверное значение --format «" + ShownText(*options.format) +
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
      const CommandPlaces places = PlacesOfOptions(Command::Year, options, context);
      if (places.error) {
        err << places.error->err;
        return places.error->status;
      }
      ObserverOptions observer = places.places.front().options;
      observer.date = options.date.value_or(DateText(context.today));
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
