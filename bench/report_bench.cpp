// The year report end to end against the engine alone: a leap year from 1 January (366 days), as
// the run computes it, then the same run with its page kept in memory, then with the page in a file
// of a temporary folder. The whole run should cost at most twice the engine's days.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "engine/day_kind.h"
#include "files/disk_report_folder.h"
#include "files/file_report_sink.h"
#include "input/observer_reading.h"
#include "report/report_sink.h"
#include "report/report_window.h"
#include "report/year_days.h"
#include "report/year_report_run.h"

namespace ortivo {
namespace {

// Moscow from 1 January 2008, summer time empty, in the order of the fields.
const FieldTexts MoscowFields{"1", "1", "2008", "55", "37", "3", "45", "37", "N", "E", "", "-6"};

// A window that only holds the field texts.
class QuietWindow : public ReportWindow {
 public:
  explicit QuietWindow(FieldTexts initial) : texts_(std::move(initial)) {}
  void setFieldText(Field field, const std::string& text) override {
    texts_[IndexOf(field)] = text;
  }
  void setPictureVisible(Picture, bool) override {}
  void setFirstLine(const std::string&) override {}
  FieldTexts fieldTexts() const override { return texts_; }
  void showStatusLine(const std::string&) override {}
  void hideStatusLine() override {}
  void processPendingEvents() override {}
  void startGreeting() override {}
  void showFailure(const std::string&) override {}
  char decimalSeparator() const override { return ','; }

 private:
  FieldTexts texts_;
};

// A file that keeps only the length of the page.
class CountingSink : public ReportSink {
 public:
  bool open(const std::string&) override { return true; }
  bool append(const ReportLines& lines) override {
    for (const std::string& line : lines) bytes_ += line.size();
    return true;
  }
  bool close() override { return true; }

 private:
  std::size_t bytes_ = 0;
};

// A folder that is always there.
class PresentFolder : public ReportFolder {
 public:
  std::string path() const override { return "/"; }
  bool exists() const override { return true; }
  bool create() override { return true; }
};

// The engine's part of the run: the 366 days of 2008 as the run computes them, with the report's
// rules and the summer-time switch, without a page.
void EngineAlone366Days(benchmark::State& state) {
  const ObserverReading reading = ReadObserverInput(MoscowFields, ReadPurpose::YearReport);
  if (!reading.input) {
    state.SkipWithError("the fields were refused");
    return;
  }
  RisingAzimuth(0, 0);  // the azimuth table's pages are read in once, before timing
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ComputeYearDays(*reading.input, reading.numbers,
                        WindowSummerTime(TextOf(MoscowFields, Field::SummerTime))));
  }
  state.SetItemsProcessed(state.iterations() * 366);
}
BENCHMARK(EngineAlone366Days)->Unit(benchmark::kMillisecond);

void RunReport(benchmark::State& state, ReportFolder& folder, ReportSink& sink) {
  YearReportRun run(folder, sink);
  for (auto _ : state) {
    QuietWindow window(MoscowFields);
    if (run.run(window) != ReportOutcome::Written)
      state.SkipWithError("the report was not written");
  }
  state.SetItemsProcessed(state.iterations() * 366);
}

// The run with its page text, without the file.
void YearReportInMemory366Days(benchmark::State& state) {
  PresentFolder folder;
  CountingSink sink;
  RunReport(state, folder, sink);
}
BENCHMARK(YearReportInMemory366Days)->Unit(benchmark::kMillisecond);

// Engine, page and file.
void YearReport366Days(benchmark::State& state) {
  QTemporaryDir dir;
  DiskReportFolder folder(dir.path().toStdString() + "/");
  FileReportSink sink;
  RunReport(state, folder, sink);
}
BENCHMARK(YearReport366Days)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ortivo
