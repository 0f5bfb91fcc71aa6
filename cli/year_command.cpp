#include "cli/year_command.h"

#include <QFileInfo>
#include <QString>
#include <utility>

#include "cli/headless_report_window.h"
#include "cli/year_tables.h"
#include "files/disk_report_folder.h"
#include "files/file_report_sink.h"
#include "files/memory_report_sink.h"
#include "files/whole_file_writer.h"
#include "report/report_folder.h"
#include "report/year_days.h"
#include "report/year_report_run.h"

namespace ortivo {

namespace {

constexpr std::string_view WriteFailure = "Не удалось записать файл: ";
constexpr std::string_view WrittenTo = "Отчет записан в файл: ";

// The folder of a named file with its closing separator, which the run tests and creates as it
// does its own folder, and the file's name in it.
struct NamedPath {
  std::string folder;
  std::string fileName;
};
NamedPath SplitPath(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  return {info.absolutePath().toStdString() + "/", info.fileName().toStdString()};
}

// The standard output's page needs no folder: it is written in memory, whole, and reaches the
// output only when the run has ended well.
class NoFolder : public ReportFolder {
 public:
  std::string path() const override { return ""; }
  bool exists() const override { return true; }
  bool create() override { return true; }
};

CommandOutput OutcomeOf(ReportOutcome outcome, const HeadlessReportWindow& window,
                        std::string written) {
  switch (outcome) {
    case ReportOutcome::Written:
      return {ExitOk, std::move(written), ""};
    case ReportOutcome::Refused:
      return {ExitRefused, "", window.firstLine() + "\n"};
    default:
      return {ExitFileFailed, "", window.failure() + "\n"};
  }
}

CommandOutput RunPage(const FieldTexts& texts, char separator, const YearOptions& options) {
  HeadlessReportWindow window(texts, separator);
  if (options.output == StandardOutputName) {
    MemoryReportSink page;
    NoFolder noFolder;
    YearReportRun run(noFolder, page, StandardOutputName);
    const ReportOutcome outcome = run.run(window);
    return OutcomeOf(outcome, window, page.bytes());
  }
  FileReportSink reportFile;
  const NamedPath named =
      options.output.empty() ? NamedPath{options.reportFolder, ""} : SplitPath(options.output);
  DiskReportFolder folder(named.folder);
  YearReportRun run(folder, reportFile, named.fileName);
  CommandOutput output = OutcomeOf(run.run(window), window, "");
  // A page in the default folder says where it went, which a missing HOME may have moved.
  if (output.status == ExitOk && options.output.empty()) {
    output.err = std::string(WrittenTo) + reportFile.path() + "\n";
  }
  return output;
}

// The whole text into the named file, replacing it; or onto the standard output.
CommandOutput Deliver(const std::string& text, const std::string& output) {
  if (output.empty() || output == StandardOutputName) return {ExitOk, text, ""};
  if (!WriteWholeFile(output, text)) {
    return {ExitFileFailed, "", std::string(WriteFailure) + output + "\n"};
  }
  return {ExitOk, "", ""};
}

}  // namespace

CommandOutput RunYearCommand(const FieldTexts& texts, char decimalSeparator,
                             const YearOptions& options) {
  if (options.format == YearFormat::Html) return RunPage(texts, decimalSeparator, options);

  // The run's validation and its days, without the page.
  const ObserverReading reading = ReadObserverInput(texts, ReadPurpose::YearReport);
  if (!reading.input) {
    return {ExitRefused, "", std::string(InputErrorText(*reading.error)) + "\n"};
  }
  const ObserverInput& input = *reading.input;
  const std::vector<YearDay> days =
      ComputeYearDays(input, reading.numbers, TextOf(texts, Field::SummerTime));
  const YearPlace place{ReportHeadValuesOf(input, texts), input.latitude, input.longitude};
  switch (options.format) {
    case YearFormat::Csv:
      return Deliver(YearCsv(days), options.output);
    case YearFormat::Ics:
      return Deliver(YearIcs(days, place, options.twilight), options.output);
    default:
      return Deliver(YearSvg(days, place), options.output);
  }
}

}  // namespace ortivo
