#include "cli/year_command.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "cli/headless_report_window.h"
#include "cli/year_tables.h"
#include "files/disk_report_folder.h"
#include "files/file_report_sink.h"
#include "report/year_days.h"
#include "report/year_report_run.h"

namespace ortivo {

namespace {

constexpr std::string_view WriteFailure = "Не удалось записать файл: ";
// The page for the standard output is written as a file first, in a folder of its own, so that it
// keeps the report file's bytes and reaches the output only when whole.
constexpr char StandardOutputPage[] = "page.html";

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

CommandOutput RunPage(const FieldTexts& texts, char separator, const YearOptions& options) {
  HeadlessReportWindow window(texts, separator);
  FileReportSink reportFile;
  const QTemporaryDir outputFolder;
  const bool toOutput = options.output == StandardOutputName;
  const NamedPath named =
      options.output.empty() ? NamedPath{options.reportFolder, ""}
      : toOutput ? NamedPath{outputFolder.path().toStdString() + "/", StandardOutputPage}
                 : SplitPath(options.output);
  DiskReportFolder folder(named.folder);
  YearReportRun run(folder, reportFile, named.fileName);
  switch (run.run(window)) {
    case ReportOutcome::Written: {
      if (!toOutput) return {ExitOk, "", ""};
      QFile page(QString::fromStdString(named.folder + named.fileName));
      if (!page.open(QIODevice::ReadOnly)) {
        return {ExitFileFailed, "", std::string(WriteFailure) + StandardOutputName + "\n"};
      }
      return {ExitOk, page.readAll().toStdString(), ""};
    }
    case ReportOutcome::Refused:
      return {ExitRefused, "", window.firstLine() + "\n"};
    default:
      return {ExitFileFailed, "", window.failure() + "\n"};
  }
}

// The whole text into the named file, replacing it; or onto the standard output.
CommandOutput Deliver(const std::string& text, const std::string& output) {
  if (output.empty() || output == StandardOutputName) return {ExitOk, text, ""};
  QFile file(QString::fromStdString(output));
  const auto bytes = static_cast<qint64>(text.size());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(text.data(), bytes) != bytes || !file.flush()) {
    return {ExitFileFailed, "", std::string(WriteFailure) + output + "\n"};
  }
  file.close();
  if (file.error() != QFileDevice::NoError) {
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
