// The few calls of the operating system that differ between POSIX and Windows, each in one small
// function, so that a port replaces this file alone.
#pragma once

#include <string>

namespace ortivo {

enum class FileLock {
  Taken,        // this descriptor now holds the file's exclusive lock
  Busy,         // another descriptor holds it
  Unsupported,  // the file system keeps no such locks
};

// An advisory exclusive lock on the whole open file (flock), without waiting. It lasts until the
// descriptor is closed.
FileLock TryLockFile(int file);

// A write beyond the file-size limit then fails with an error, like a full disk, instead of
// ending the process with SIGXFSZ in the middle of a row.
void IgnoreFileSizeSignal();

// The user's home folder: HOME, else the password database's entry of the user; empty when
// neither names one.
std::string UserHomeFolder();

// The file's data on the disk (fsync).
bool SyncFile(int file);

// Renames from over to, replacing it in one step.
bool RenameOver(const std::string& from, const std::string& to);

}  // namespace ortivo
