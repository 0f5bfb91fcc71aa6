#include "platform/lock_file_instance_lock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace ortivo {

namespace {

constexpr char LockFileName[] = "ortivo.lock";

}  // namespace

LockFileInstanceLock::LockFileInstanceLock(const QString& lockFilePath)
    : lock_(std::make_unique<QLockFile>(lockFilePath)) {
  // A lock is stale only when its process is gone, never by its age: the first instance may run
  // for days.
  lock_->setStaleLockTime(0);
}

LockFileInstanceLock::~LockFileInstanceLock() = default;

bool LockFileInstanceLock::tryAcquire() { return lock_->isLocked() || lock_->tryLock(0); }

QString LockFileInstanceLock::DefaultPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(QString::fromLatin1(LockFileName));
}

}  // namespace ortivo
