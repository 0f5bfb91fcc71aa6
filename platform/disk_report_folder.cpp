#include "platform/disk_report_folder.h"

#include <QDir>
#include <QString>
#include <utility>

#include "platform/dir_exists.h"

namespace ortivo {

std::string DefaultReportFolder() { return QDir::homePath().toStdString() + "/Ortivo/"; }

DiskReportFolder::DiskReportFolder(std::string path) : path_(std::move(path)) {}

bool DiskReportFolder::exists() const { return nasDirExists(path_); }

bool DiskReportFolder::create() { return QDir().mkdir(QString::fromStdString(path_)); }

}  // namespace ortivo
