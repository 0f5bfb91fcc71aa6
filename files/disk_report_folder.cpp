#include "files/disk_report_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "files/dir_exists.h"
#include "files/system_calls.h"

#ifdef _WIN32
#include <direct.h>
#endif

namespace ortivo {

namespace {

#ifndef _WIN32
constexpr mode_t NewFolderMode = 0777;  // less the umask, as for any folder the user makes
#endif

}  // namespace

std::string DefaultReportFolder() {
#ifdef _WIN32
  return "C:\\Ortivo\\";
#else
  return UserHomeFolder() + "/Ortivo/";
#endif
}

DiskReportFolder::DiskReportFolder(std::string path) : path_(std::move(path)) {}

bool DiskReportFolder::exists() const { return nasDirExists(path_); }

bool DiskReportFolder::create() {
#ifdef _WIN32
  const bool made = _mkdir(path_.c_str()) == 0;
#else
  const bool made = ::mkdir(path_.c_str(), NewFolderMode) == 0;
#endif
  // A folder that another run has just made is as good as one's own.
  return made || (errno == EEXIST && IsFolder(path_));
}

}  // namespace ortivo
