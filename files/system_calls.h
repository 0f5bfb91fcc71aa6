// The few calls of the operating system that differ between POSIX and Windows, each in one small
// function, so that a port replaces this file alone.
#pragma once

#include <fcntl.h>

#include <string>

namespace ortivo {

// The flags of every open besides its access and creation: on POSIX no controlling terminal and
// closed in child programs; on Windows the bytes as given (no CR added before LF) and not
// inherited.
#ifdef _WIN32
inline constexpr int PrivateOpenFlags = O_BINARY | O_NOINHERIT;
inline constexpr int NoWaitOpenFlag = 0;  // Windows has no named pipes among its files
#else
inline constexpr int PrivateOpenFlags = O_NOCTTY | O_CLOEXEC;
// Opening a named pipe for writing does not wait for a reader.
inline constexpr int NoWaitOpenFlag = O_NONBLOCK;
#endif

enum class FileLock {
  Taken,        // this descriptor now holds the file's exclusive lock
  Busy,         // another descriptor holds it
  Unsupported,  // the file system keeps no such locks
};

// An advisory exclusive lock on the whole open file (flock), without waiting. It lasts until the
// descriptor is closed.
FileLock TryLockFile(int file);

// On Windows the console shows UTF-8, the program's text, and the standard input, output and error
// carry the bytes as given (binary mode: no CR added before LF), as on POSIX; elsewhere nothing.
void UseUtf8StandardStreams();

// A write beyond the file-size limit then fails with an error, like a full disk, instead of
// ending the process with SIGXFSZ in the middle of a row.
void IgnoreFileSizeSignal();

// The user's home folder: HOME, else the password database's entry of the user; empty when
// neither names one.
std::string UserHomeFolder();

// The file's data on the disk (fsync).
bool SyncFile(int file);

// The file a symbolic link names, as an absolute path (realpath); the path itself where it cannot
// be resolved.
std::string ResolvedPath(const std::string& path);

// Gives the open file the permission bits mode (fchmod); Windows keeps no such bits: true.
bool SetFileMode(int file, unsigned mode);

// Renames from over to, replacing it in one step.
bool RenameOver(const std::string& from, const std::string& to);

}  // namespace ortivo
