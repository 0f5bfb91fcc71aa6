#include "platform/lock_file_instance_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <string>
#include <utility>

#include "files/system_port.h"

namespace ortivo {

namespace {

constexpr char LockFileName[] = "ortivo.lock";
constexpr mode_t PrivateFolderMode = 0700;
constexpr mode_t LockFileMode = 0600;
// Opens of the path tried when the file changes under it (an instance that ended removed it).
constexpr int OpenAttempts = 3;

// True when the folder is the user's own and nobody else may write into it: a folder shared with
// others (the temporary folder itself) would let another user plant the lock. A missing folder is
// created for the user alone, one level.
bool PrivateFolder(const QByteArray& folder) {
  if (::mkdir(folder.constData(), PrivateFolderMode) != 0 && errno != EEXIST) return false;
  struct stat status {};
  return ::lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// True when the path holds nothing, or an ordinary file that can be a lock file.
bool FreeOrOrdinaryFile(const QByteArray& path) {
  struct stat status {};
  if (::lstat(path.constData(), &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode);
}

// True when the open file is still the one at the path.
bool StillAtPath(int file, const QByteArray& path) {
  struct stat open {};
  struct stat named {};
  return ::fstat(file, &open) == 0 && ::lstat(path.constData(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// The lock file, for writing where the user may, else for reading, which is enough for its lock.
int OpenLockFile(const QByteArray& path) {
  constexpr int Flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int file = ::open(path.constData(), O_RDWR | Flags, LockFileMode);
  if (file >= 0 || errno != EACCES) return file;
  return ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// The holder's process id, for a person who looks; the lock itself does not read it.
void WriteProcessId(int file) {
  const std::string line = std::to_string(::getpid()) + "\n";
  if (::ftruncate(file, 0) == 0) (void)!::pwrite(file, line.data(), line.size(), 0);
}

}  // namespace

LockFileInstanceLock::LockFileInstanceLock(QStringList lockFilePaths)
    : paths_(std::move(lockFilePaths)) {}

LockFileInstanceLock::~LockFileInstanceLock() {
  if (file_ < 0) return;
  // Removed before the lock goes: a starting instance that opened this file meanwhile finds it no
  // longer at the path, and opens the path again.
  ::unlink(heldPath_.constData());
  ::close(file_);
}

bool LockFileInstanceLock::tryAcquire() {
  if (started_) return true;
  for (const QString& path : paths_) {
    const Attempt attempt = tryPath(path);
    if (attempt == Attempt::HeldByAnotherInstance) return false;
    if (attempt == Attempt::Held) break;
  }
  // Where no place takes a lock, the program runs without one.
  started_ = true;
  return true;
}

LockFileInstanceLock::Attempt LockFileInstanceLock::tryPath(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  if (!PrivateFolder(QFile::encodeName(QFileInfo(path).absolutePath()))) return Attempt::Unusable;
  for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
    if (!FreeOrOrdinaryFile(name)) return Attempt::Unusable;
    const int file = OpenLockFile(name);
    if (file < 0) return Attempt::Unusable;
    struct stat status {};
    const FileLock lock = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode)
                              ? TryLockFile(file)
                              : FileLock::Unsupported;
    if (lock != FileLock::Taken) {
      ::close(file);
      return lock == FileLock::Busy ? Attempt::HeldByAnotherInstance : Attempt::Unusable;
    }
    if (!StillAtPath(file, name)) {
      ::close(file);
      continue;
    }
    WriteProcessId(file);
    file_ = file;
    heldPath_ = name;
    return Attempt::Held;
  }
  return Attempt::Unusable;
}

QStringList LockFileInstanceLock::DefaultPaths() {
  QStringList paths;
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) paths << QDir(runtime).filePath(QString::fromLatin1(LockFileName));
  // The temporary folder is shared by all users: the lock goes into a folder of the user's own,
  // named by the user id, which no other user can have made for them unnoticed.
  const QString own = QStringLiteral("ortivo-%1").arg(::geteuid());
  paths << QDir(QDir::tempPath()).filePath(own + "/" + QString::fromLatin1(LockFileName));
  return paths;
}

}  // namespace ortivo
