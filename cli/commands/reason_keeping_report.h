// The year page's folder and file on the command line, keeping why the system refused them: the
// errno of the first call that failed (0 where the system said nothing, as for a character the
// code page cannot hold), so that the message can add the reason the window's message box leaves
// out.
#pragma once

#include <string>

#include "report/report_folder.h"
#include "report/report_sink.h"

namespace ortivo {

class ReasonKeepingFolder : public ReportFolder {
 public:
  ReasonKeepingFolder(ReportFolder& folder, int& reason);

  std::string path() const override;
  bool exists() const override;
  bool create() override;

 private:
  ReportFolder& folder_;
  int& reason_;
};

class ReasonKeepingSink : public ReportSink {
 public:
  ReasonKeepingSink(ReportSink& sink, int& reason);

  bool open(const std::string& path) override;
  bool append(const ReportLines& lines) override;
  bool close() override;

 private:
  ReportSink& sink_;
  int& reason_;
};

}  // namespace ortivo
