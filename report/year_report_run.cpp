#include "report/year_report_run.h"

#include <string_view>
#include <utility>
#include <variant>

#include "input/input_effects.h"
#include "input/observer_reading.h"
#include "report/page_writer.h"
#include "report/report_file_name.h"
#include "report/report_folder.h"
#include "report/report_sink.h"
#include "report/report_window.h"
#include "report/year_days.h"

namespace ortivo {

namespace {

constexpr std::string_view WaitText = "Подождите, пожалуйста! Ведутся расчеты и запись в файл!";
constexpr std::string_view CompletionText = "Расчеты закончены и произведена их запись в файл! ";
constexpr std::string_view FailureExclamation = "Полундра!";
constexpr std::string_view FolderFailure = "Не удалось создать папку для отчета: ";
constexpr std::string_view OpenFailure = "Не удалось открыть файл отчета: ";
constexpr std::string_view WriteFailure = "Не удалось записать отчет в файл: ";

// The run keeps its own copy of the field texts, with the "00" the validation wrote into them.
void ApplyFieldWrites(const ObserverReading& reading, FieldTexts& texts) {
  for (const InputEffect& effect : reading.effects) {
    if (const auto* write = std::get_if<FieldWrite>(&effect)) {
      texts[IndexOf(write->field)] = write->text;
    }
  }
}

class RunningFlag {
 public:
  explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

YearReportRun::YearReportRun(ReportFolder& folder, ReportSink& sink, std::string fileName)
    : folder_(folder), sink_(sink), fileName_(std::move(fileName)) {}

ReportOutcome YearReportRun::fail(ReportWindow& window, const std::string& message) {
  sink_.close();
  window.hideStatusLine();
  window.showFailure(std::string(FailureExclamation) + "\n" + message);
  return ReportOutcome::Failed;
}

ReportOutcome YearReportRun::run(ReportWindow& window) {
  if (running_) return ReportOutcome::Ignored;
  const RunningFlag runningFlag(running_);
  year_ = {};

  FieldTexts texts = window.fieldTexts();
  const ObserverReading reading = ReadObserverInput(texts, ReadPurpose::YearReport);
  ApplyObserverReading(reading, window);
  if (!reading.input) return ReportOutcome::Refused;
  ApplyFieldWrites(reading, texts);
  const ObserverInput& input = *reading.input;
  const char separator = window.decimalSeparator();

  window.showStatusLine(std::string(WaitText));
  const std::string folder = folder_.path();
  if (!folder_.exists() && !folder_.create()) {
    return fail(window, std::string(FolderFailure) + folder);
  }
  const std::string path =
      folder + (fileName_.empty() ? ReportFileName(input.latitude, separator) : fileName_);
  if (!sink_.open(path)) return fail(window, std::string(OpenFailure) + path);
  if (!sink_.append(WriteReportHead(ReportHeadValuesOf(input, texts), separator))) {
    return fail(window, std::string(WriteFailure) + path);
  }

  // The days by the window's rule; the window's field only mirrors each switch.
  year_ = {
      {ReportHeadValuesOf(input, texts), input.latitude, input.longitude},
      ComputeYearDays(input, reading.numbers, WindowSummerTime(TextOf(texts, Field::SummerTime)))};
  for (const YearDay& day : year_.days) {
    window.processPendingEvents();
    if (day.summerTimeSwitch) {
      window.setFieldText(Field::SummerTime, std::string(*day.summerTimeSwitch));
    }
    if (!sink_.append(WriteReportRow(day.when.date, day.events, separator))) {
      return fail(window, std::string(WriteFailure) + path);
    }
  }

  // The foot also closes a page whose start day lies beyond the last day of the year.
  if (!sink_.append(WriteReportFoot()) || !sink_.close()) {
    return fail(window, std::string(WriteFailure) + path);
  }
  window.showStatusLine(std::string(CompletionText));
  window.setFieldText(Field::SummerTime, "");
  window.startGreeting();
  return ReportOutcome::Written;
}

}  // namespace ortivo
