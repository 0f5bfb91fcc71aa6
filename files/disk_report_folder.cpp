#include "files/disk_report_folder.h"

#include <cerrno>
#include <utility>

#include "files/dir_exists.h"
#include "files/system_port.h"

namespace ortivo {

std::string DefaultReportFolder() { return SystemReportFolder(); }

DiskReportFolder::DiskReportFolder(std::string path) : path_(std::move(path)) {}

bool DiskReportFolder::exists() const { return nasDirExists(path_); }

bool DiskReportFolder::create() {
  // A folder that another run has just made is as good as one's own.
  return MakeFolder(path_) || (errno == EEXIST && IsFolder(path_));
}

}  // namespace ortivo
