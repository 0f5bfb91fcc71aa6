// The report folder on the desktop's disk.
#pragma once

#include <string>

#include "report/report_folder.h"

namespace ortivo {

// "C:\Ortivo\" on Windows, the folder Ortivo in the user's home folder elsewhere (HOME, else the
// password database's entry); always with a closing separator, to which the file name is appended.
std::string DefaultReportFolder();

class DiskReportFolder : public ReportFolder {
 public:
  explicit DiskReportFolder(std::string path = DefaultReportFolder());

  std::string path() const override { return path_; }
  bool exists() const override;
  bool create() override;

 private:
  std::string path_;
};

}  // namespace ortivo
