#include "files/system_calls.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <stdlib.h>
#include <windows.h>
#else
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <climits>
#endif

namespace ortivo {

#ifdef _WIN32

FileLock TryLockFile(int file) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file));
  OVERLAPPED whole{};
  if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                 &whole)) {
    return FileLock::Taken;
  }
  return GetLastError() == ERROR_LOCK_VIOLATION ? FileLock::Busy : FileLock::Unsupported;
}

void UseUtf8StandardStreams() {
  SetConsoleOutputCP(CP_UTF8);
  for (FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

void IgnoreFileSizeSignal() {}  // Windows has no file-size signal

std::string UserHomeFolder() {
  const char* profile = std::getenv("USERPROFILE");
  return profile != nullptr ? profile : "";
}

int OpenForAppending(const std::string& path, bool& created) {
  for (;;) {
    created = false;
    const int file = _open(path.c_str(), _O_WRONLY | _O_APPEND | _O_BINARY);
    if (file >= 0 || errno != ENOENT) return file;
    created = true;
    const int made = _open(path.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_EXCL | _O_BINARY,
                           _S_IREAD | _S_IWRITE);
    if (made >= 0 || errno != EEXIST) return made;
  }
}

bool WaitingWrites(int) { return true; }

bool NamesOpenFile(const std::string&, int) { return true; }

bool CloseAndRemove(int file, const std::string& path) {
  const bool closed = _close(file) == 0;
  _unlink(path.c_str());
  return closed;
}

int CreateNewFile(const std::string& path, int) {
  return _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

int OpenForWriting(const std::string& path) { return _open(path.c_str(), _O_WRONLY | _O_BINARY); }

bool TruncateFile(int file, long long size) { return _chsize_s(file, size) == 0; }

bool SetFileMode(int, int) { return true; }

bool SyncFile(int file) { return _commit(file) == 0; }

bool CloseFile(int file) { return _close(file) == 0; }

void RemoveFile(const std::string& path) { _unlink(path.c_str()); }

bool RenameOver(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

std::string ResolvedPath(const std::string& path) {
  char resolved[_MAX_PATH];
  return _fullpath(resolved, path.c_str(), sizeof resolved) != nullptr ? std::string(resolved)
                                                                       : path;
}

std::string AbsolutePath(const std::string& path) {
  // The narrow call takes the bytes in the process's code page, UTF-8 by the manifest, as _open
  // does.
  char absolute[_MAX_PATH];
  return _fullpath(absolute, path.c_str(), sizeof absolute) != nullptr ? std::string(absolute)
                                                                       : path;
}

int ProcessId() { return _getpid(); }

#else

FileLock TryLockFile(int file) {
  while (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? FileLock::Busy : FileLock::Unsupported;
  }
  return FileLock::Taken;
}

void UseUtf8StandardStreams() {}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::string UserHomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  // getpwuid_r with a buffer of the size the system suggests, grown while it is too small.
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  passwd entry{};
  passwd* found = nullptr;
  int error = 0;
  while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
         ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  if (error != 0 || found == nullptr || found->pw_dir == nullptr) return "";
  return found->pw_dir;
}

int OpenForAppending(const std::string& path, bool& created) {
  constexpr mode_t NewFileMode = 0666;  // less the umask, as for any file the user makes
  // O_NONBLOCK: opening a named pipe for writing would otherwise wait for a reader.
  constexpr int Flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  // The file as it is, else a new one: a name another writer has just taken is opened as it is.
  for (;;) {
    created = false;
    const int file = ::open(path.c_str(), Flags);
    if (file >= 0 || errno != ENOENT) return file;
    created = true;
    const int made = ::open(path.c_str(), Flags | O_CREAT | O_EXCL, NewFileMode);
    if (made >= 0 || errno != EEXIST) return made;
  }
}

bool WaitingWrites(int file) {
  const int flags = ::fcntl(file, F_GETFL);
  return flags >= 0 && ::fcntl(file, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

bool NamesOpenFile(const std::string& path, int file) {
  struct stat named {};
  struct stat open {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(file, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool CloseAndRemove(int file, const std::string& path) {
  ::unlink(path.c_str());
  return ::close(file) == 0;
}

int CreateNewFile(const std::string& path, int mode) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                static_cast<mode_t>(mode));
}

int OpenForWriting(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
}

bool TruncateFile(int file, long long size) { return ::ftruncate(file, size) == 0; }

bool SetFileMode(int file, int mode) { return ::fchmod(file, static_cast<mode_t>(mode)) == 0; }

bool SyncFile(int file) { return ::fsync(file) == 0; }

bool CloseFile(int file) { return ::close(file) == 0; }

void RemoveFile(const std::string& path) { ::unlink(path.c_str()); }

bool RenameOver(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string ResolvedPath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  std::vector<char> folder(PATH_MAX);
  while (::getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) return path;
    folder.resize(folder.size() * 2);
  }
  return std::string(folder.data()) + "/" + path;
}

int ProcessId() { return ::getpid(); }

#endif

FileKind KindOfFile(int file, long long& size) {
  struct stat status {};
  if (::fstat(file, &status) != 0) return FileKind::Other;
  if (S_ISREG(status.st_mode)) {
    size = status.st_size;
    return FileKind::Ordinary;
  }
#ifdef _WIN32
  const bool stream = (status.st_mode & _S_IFMT) == _S_IFCHR;
#else
  const bool stream = S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode);
#endif
  return stream ? FileKind::Stream : FileKind::Other;
}

FileReading ReadOrdinaryFile(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
#ifdef _WIN32
  const int file = _open(path.c_str(), _O_RDONLY | _O_BINARY);
#else
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
#endif
  if (file < 0)
    return errno == ENOENT || errno == ENOTDIR ? FileReading::Missing : FileReading::Failed;
  struct stat status {};
  FileReading result = FileReading::Read;
  if (::fstat(file, &status) != 0) {
    result = FileReading::Failed;
  } else if ((status.st_mode & S_IFMT) == S_IFDIR) {
    result = FileReading::Missing;
  } else if ((status.st_mode & S_IFMT) != S_IFREG) {
    result = FileReading::NotOrdinary;
  } else {
    // One byte more than the limit tells a file that is too long.
    std::string read(limit + 1, '\0');
    std::size_t length = 0;
    for (;;) {
#ifdef _WIN32
      const long long step =
          _read(file, read.data() + length, static_cast<unsigned>(read.size() - length));
#else
      const long long step = ::read(file, read.data() + length, read.size() - length);
#endif
      if (step < 0 && errno == EINTR) continue;
      if (step < 0) {
        result = FileReading::Failed;
        break;
      }
      length += static_cast<std::size_t>(step);
      if (step == 0 || length == read.size()) break;
    }
    if (result == FileReading::Read && length > limit) result = FileReading::TooLarge;
    read.resize(length);
    if (result == FileReading::Read) bytes = std::move(read);
  }
  CloseFile(file);
  return result;
}

namespace {

// The entry's status; a folder named with its closing separator, which Windows' stat refuses, is
// looked up without it there.
bool StatusOf(const std::string& path, struct stat& status) {
#ifdef _WIN32
  std::string entry = path;
  while (entry.size() > 1 && (entry.back() == '/' || entry.back() == '\\')) entry.pop_back();
  return ::stat(entry.c_str(), &status) == 0 &&
         (entry.size() == path.size() || (status.st_mode & S_IFMT) == S_IFDIR);
#else
  return ::stat(path.c_str(), &status) == 0;
#endif
}

}  // namespace

bool EntryExists(const std::string& path) {
  struct stat status {};
  return StatusOf(path, status);
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return StatusOf(path, status) && (status.st_mode & S_IFMT) == S_IFDIR;
}

bool OrdinaryFileSize(int file, long long& size) {
  struct stat status {};
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  size = status.st_size;
  return true;
}

}  // namespace ortivo
