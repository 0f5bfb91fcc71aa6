// The year run in the page: the folder is the browser's download, the file the page in memory,
// and the window records what the run shows so that the page can show it.
#pragma once

#include <string>
#include <vector>

#include "files/memory_report_sink.h"
#include "input/observer_reading.h"
#include "report/report_folder.h"
#include "report/report_sink.h"
#include "report/report_window.h"
#include "report/year_report_run.h"

namespace ortivo {

// The download stands in for the report folder: it always exists and has no path of its own.
class DownloadFolder : public ReportFolder {
 public:
  std::string path() const override { return {}; }
  bool exists() const override { return true; }
  bool create() override { return true; }
};

// The page's bytes as the report file would hold them, with the file's name the run chose.
class PageBuffer : public MemoryReportSink {
 public:
  bool open(const std::string& path) override;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// One thing the run did to the window, for the page to replay in order.
struct WindowEvent {
  enum class Kind { FieldText, PictureVisible, FirstLine, StatusLine, Failure, Greeting };
  Kind kind;
  int control = 0;   // the field's or the picture's index (IndexOf)
  std::string text;  // the field's, the line's or the message box's text
  bool visible = false;
};
using PageRunRecord = std::vector<WindowEvent>;

class PageReportWindow : public ReportWindow {
 public:
  PageReportWindow(FieldTexts texts, char decimalSeparator);

  void setFieldText(Field field, const std::string& text) override;
  void setPictureVisible(Picture picture, bool visible) override;
  void setFirstLine(const std::string& text) override;
  FieldTexts fieldTexts() const override { return texts_; }
  void showStatusLine(const std::string& text) override;
  void hideStatusLine() override {}
  void processPendingEvents() override {}
  void startGreeting() override;
  void showFailure(const std::string& text) override;
  char decimalSeparator() const override { return decimalSeparator_; }

  const PageRunRecord& record() const { return record_; }

 private:
  FieldTexts texts_;
  char decimalSeparator_;
  PageRunRecord record_;
};

struct PageReport {
  ReportOutcome outcome = ReportOutcome::Refused;
  std::string fileName;  // the report file's name
  std::string bytes;     // the page, Windows-1251
  PageRunRecord record;
  YearReportRun::Year year;  // the run's place and days, which the other formats show
};

// The seagull's run over the field texts, into a buffer.
PageReport RunPageReport(const FieldTexts& texts, char decimalSeparator);

}  // namespace ortivo
