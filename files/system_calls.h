// The few calls of the operating system that differ between POSIX and Windows, each in one small
// function, so that a port replaces this file alone.
#pragma once

#include <cstddef>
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

// On Windows the console shows UTF-8, the program's text, and the standard input, output and error
// carry the bytes as given (binary mode: no CR added before LF), as on POSIX; elsewhere nothing.
void UseUtf8StandardStreams();

// A write beyond the file-size limit then fails with an error, like a full disk, instead of
// ending the process with SIGXFSZ in the middle of a row.
void IgnoreFileSizeSignal();

// The user's home folder: HOME, else the password database's entry of the user; empty when
// neither names one.
std::string UserHomeFolder();

// The report page's file for appending, created with the mode 0666 less the umask where missing;
// a descriptor, or -1. created tells whether this call made the file. A named pipe is opened
// without waiting for a reader (and fails at once without one).
int OpenForAppending(const std::string& path, bool& created);

enum class FileKind {
  Ordinary,  // a file on a disk
  Stream,    // a device or a named pipe: written in place, never cut or synced
  Other,     // a folder, a socket
};

// What the open file is; the length of an ordinary file in size.
FileKind KindOfFile(int file, long long& size);

// Writes to the file wait for room again, as a descriptor opened without O_NONBLOCK does.
bool WaitingWrites(int file);

// True when the path still names the open file: no other program has removed or replaced it
// since it was opened. Windows cannot remove an open file, so it always does there.
bool NamesOpenFile(const std::string& path, int file);

// Closes the file and removes its name, so that the file is gone: on POSIX the name goes first,
// while the descriptor still holds the file's lock; Windows removes no open file, so there the file
// is closed first (and stays where another program holds it open).
bool CloseAndRemove(int file, const std::string& path);

enum class FileReading {
  Read,         // the bytes are the whole file
  Missing,      // no such file, or a folder
  NotOrdinary,  // a device, a named pipe: never read, so that nothing waits for a writer
  TooLarge,     // longer than the limit
  Failed,       // the system could not read it
};

// The whole of an ordinary file of at most limit bytes into bytes. The file is opened without
// waiting (a named pipe without a writer would hold the call) and read only when it is ordinary.
FileReading ReadOrdinaryFile(const std::string& path, std::size_t limit, std::string& bytes);

// True when the path names an existing directory entry; a folder may be named with its closing
// separator. Never throws: every failure of the look-up counts as missing. The path's bytes go to
// the system as given (on Windows in the process's UTF-8 code page), never through a converter.
bool EntryExists(const std::string& path);

// True when the path names a folder.
bool IsFolder(const std::string& path);

// A new file that nobody else has opened (O_EXCL), in binary mode; a descriptor, or -1 with
// errno EEXIST when the name is taken.
int CreateNewFile(const std::string& path, int mode);

// An existing file, device or pipe for writing in place, in binary mode; a descriptor, or -1.
int OpenForWriting(const std::string& path);

// True when the open file is an ordinary file; its length in size.
bool OrdinaryFileSize(int file, long long& size);

// Cuts the file to the length.
bool TruncateFile(int file, long long size);

// Gives the open file the permission bits mode; nothing to do where files have none.
bool SetFileMode(int file, int mode);

// The file's data on the disk (fsync).
bool SyncFile(int file);

bool CloseFile(int file);

void RemoveFile(const std::string& path);

// Renames from over to, replacing it in one step.
bool RenameOver(const std::string& from, const std::string& to);

// The separators of a path's parts.
#ifdef _WIN32
inline constexpr char PathSeparators[] = "\\/";
#else
inline constexpr char PathSeparators[] = "/";
#endif

// The path from the root, its bytes as given: a relative path is put after the current folder.
// The path itself when the current folder is unknown.
std::string AbsolutePath(const std::string& path);

// The path with every symbolic link resolved; the path itself when that fails.
std::string ResolvedPath(const std::string& path);

int ProcessId();

}  // namespace ortivo
