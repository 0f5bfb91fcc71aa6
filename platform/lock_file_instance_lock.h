// One running instance per user: a lock file in the user's runtime folder, else in a folder of the
// user's own in the temporary folder. The lock is the file's advisory lock (flock), which the
// system gives up when its process ends: only a live instance holds it, so a file left by a dead
// process, or planted, or half written, never refuses the start, and the file is never removed to
// take it over. A lock file's folder must be the user's own and writable by nobody else; where a
// folder or another kind of file stands in the lock's place, the next place is tried; where no
// lock can be made at all, the program starts without one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/instance_lock.h"

namespace ortivo {

class LockFileInstanceLock : public InstanceLock {
 public:
  // The places of the lock file, tried in order.
  explicit LockFileInstanceLock(QStringList lockFilePaths = DefaultPaths());
  // Removes the lock file, while still holding its lock, and gives the lock up.
  ~LockFileInstanceLock() override;
  LockFileInstanceLock(const LockFileInstanceLock&) = delete;
  LockFileInstanceLock& operator=(const LockFileInstanceLock&) = delete;

  bool tryAcquire() override;

  // The lock file in the runtime folder, then in the folder ortivo-<user id> of the temporary
  // folder, which the first start creates for the user alone.
  static QStringList DefaultPaths();

 private:
  enum class Attempt { Held, HeldByAnotherInstance, Unusable };
  Attempt tryPath(const QString& path);

  QStringList paths_;
  int file_ = -1;         // the held lock file's descriptor, or -1
  QByteArray heldPath_;   // its name, as the system takes it
  bool started_ = false;  // this instance may run, with or without a lock
};

}  // namespace ortivo
