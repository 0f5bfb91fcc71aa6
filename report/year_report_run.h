// The year-to-end report: every day from the entered date to 31 December as one HTML page appended
// to the report file. The run goes: validation of the fields (the Compute command's, in its report
// form), the wait text, the folder and the file, the head, one row per day (the window handles its
// events once per day; the days come from the one producer with the window's summer-time rule, and
// each switch on the last Sundays of March and October is written into the summer-time field), the
// foot, the completion text and the greeting. A close of the
// window between two days waits for the foot: the whole year takes milliseconds, and a page without
// its foot is lost.
#pragma once

#include <string>
#include <vector>

#include "report/year_days.h"

namespace ortivo {

class ReportFolder;
class ReportSink;
class ReportWindow;

enum class ReportOutcome {
  Written,  // the whole page is in the file; completion text and greeting shown
  Refused,  // a validation message is in the rising line; no folder or file was touched
  Failed,   // the folder or the file failed; the run stopped and said so in a message box
  Ignored,  // a run was already in progress; nothing was read or changed
};

class YearReportRun {
 public:
  // The report file goes into the folder, through the sink; the window may be none that is shown
  // (a run from the command line). An empty fileName is the report's own name, from the latitude
  // (ReportFileName); the command line names a file of its own.
  YearReportRun(ReportFolder& folder, ReportSink& sink, std::string fileName = {});

  // The Click of the report button. Reads the fields once at the start; the summer-time field is
  // written at each switch and not read again. A call while a run is in progress (from the
  // window's event handling between days) is ignored.
  ReportOutcome run(ReportWindow& window);

  // True while a run is in progress: the window ignores the Compute and report commands then.
  bool running() const { return running_; }

  // What the last run computed, for the page's other formats: its place and days (none where it
  // was refused before the days).
  struct Year {
    YearPlace place;
    std::vector<YearDay> days;
  };
  const Year& year() const { return year_; }

 private:
  ReportOutcome fail(ReportWindow& window, const std::string& message);

  ReportFolder& folder_;
  ReportSink& sink_;
  std::string fileName_;
  bool running_ = false;
  Year year_;
};

}  // namespace ortivo
