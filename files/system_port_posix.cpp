// The port on POSIX systems (Linux, the BSDs, macOS).
#include <dirent.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "files/system_port.h"

namespace ortivo {

const char PathSeparators[] = "/";

namespace {

constexpr mode_t NewFolderMode = 0777;  // less the umask, as for any folder the user makes
constexpr int ModeBits = 07777;
// Every descriptor of the writers: no terminal becomes the process's own, none passes to a child.
constexpr int OpenFlags = O_NOCTTY | O_CLOEXEC;

}  // namespace

bool HasWindowProgram() { return true; }

void UseUtf8StandardStreams() {}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

int ProcessId() { return ::getpid(); }

bool ProcessIsGone(int process) { return process > 0 && ::kill(process, 0) != 0 && errno == ESRCH; }

std::string ProgramFolder() {
  std::vector<char> path(PATH_MAX);
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return "";
  const std::string self(path.data(), static_cast<std::size_t>(length));
  return self.substr(0, self.find_last_of('/') + 1);
}

void ReplaceProcess(const std::string& program, char* argv[]) { ::execv(program.c_str(), argv); }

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

std::string SystemReportFolder() { return UserHomeFolder() + "/Ortivo/"; }

std::string SystemZoneInfoFolder() { return "/usr/share/zoneinfo/"; }

std::string RegionalDecimalText() {
  // A locale object of its own: the process's locale is never changed.
  const locale_t regional = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (regional == static_cast<locale_t>(nullptr)) return "";
  // Read as this thread's locale for a moment: a static program's nl_langinfo_l answers LC_NUMERIC
  // from the C locale whatever locale it is given.
  const locale_t previous = uselocale(regional);
  const char* point = nl_langinfo(RADIXCHAR);
  std::string text = point != nullptr ? point : "";
  uselocale(previous);
  freelocale(regional);
  return text;
}

std::tm LocalTimeOf(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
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

bool EntryExists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool MakeFolder(const std::string& path) { return ::mkdir(path.c_str(), NewFolderMode) == 0; }

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(listing);
  return names;
}

NamedFile FinalTarget(const std::string& path, std::string& target) {
  target = path;
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0)
    return errno == ENOENT ? NamedFile::Missing : NamedFile::Failed;
  if (!S_ISLNK(entry.st_mode)) return NamedFile::Found;
  std::vector<char> resolved(PATH_MAX);
  if (::realpath(path.c_str(), resolved.data()) != nullptr) {
    target = resolved.data();
    return NamedFile::Found;
  }
  if (errno == ELOOP) return NamedFile::Loop;
  return errno == ENOENT ? NamedFile::Dangling : NamedFile::Failed;
}

FileLock TryLockFile(int file) {
  while (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? FileLock::Busy : FileLock::Unsupported;
  }
  return FileLock::Taken;
}

FileKind KindOfFile(int file, long long& size, FileKeeping& kept) {
  struct stat status {};
  if (::fstat(file, &status) != 0) return FileKind::Other;
  kept = {static_cast<int>(status.st_mode) & ModeBits, status.st_uid, status.st_gid};
  if (S_ISREG(status.st_mode)) {
    size = status.st_size;
    return FileKind::Ordinary;
  }
  return S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode) ? FileKind::Stream : FileKind::Other;
}

int OpenExisting(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return -1;
  // O_NONBLOCK: opening a named pipe for writing would otherwise wait for a reader. A pipe opened
  // for reading too would be its own reader, so only an ordinary file is.
  const int access = S_ISREG(status.st_mode) ? O_RDWR : O_WRONLY;
  const int file = ::open(path.c_str(), access | O_NONBLOCK | OpenFlags);
  if (file < 0) return -1;
  const int flags = ::fcntl(file, F_GETFL);
  if (flags < 0 || ::fcntl(file, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(file);
    return -1;
  }
  // A pipe put in the ordinary file's place between the look-up and the open is no reader of
  // itself.
  if (access == O_RDWR && (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
    ::close(file);
    return -1;
  }
  return file;
}

int CreateNewFile(const std::string& path, int mode) {
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | OpenFlags, static_cast<mode_t>(mode));
}

bool NamesOpenFile(const std::string& path, int file) {
  struct stat named {};
  struct stat open {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(file, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

long long ReadFrom(int file, long long offset, char* bytes, std::size_t count) {
  for (;;) {
    const ssize_t read = ::pread(file, bytes, count, static_cast<off_t>(offset));
    if (read < 0 && errno == EINTR) continue;
    return read;
  }
}

long long SystemWrite(int file, const char* bytes, std::size_t count) {
  return ::write(file, bytes, count);
}

bool KeepAs(int file, const FileKeeping& kept) {
  // The owner first: a change of owner clears the set-user-id bits, which the mode then restores.
  if (kept.user >= 0 &&
      ::fchown(file, static_cast<uid_t>(kept.user), static_cast<gid_t>(kept.group)) != 0) {
    ::fchown(file, static_cast<uid_t>(-1), static_cast<gid_t>(kept.group));
  }
  return ::fchmod(file, static_cast<mode_t>(kept.mode)) == 0;
}

bool SyncFile(int file) { return ::fsync(file) == 0; }

bool CloseFile(int file) { return ::close(file) == 0; }

bool CloseAndRemove(int file, const std::string& path) {
  ::unlink(path.c_str());
  return ::close(file) == 0;
}

void RemoveFile(const std::string& path) { ::unlink(path.c_str()); }

void RemoveUnusedFile(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | OpenFlags);
  if (file < 0) return;
  struct stat status {};
  // Under the file's lock, which its live writer holds, and while the name still is the file.
  if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
      TryLockFile(file) != FileLock::Busy && NamesOpenFile(path, file)) {
    ::unlink(path.c_str());
  }
  ::close(file);
}

int OpenForReading(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | OpenFlags);
}

bool RenamesOverOpenFiles() { return true; }

bool RenameOver(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace ortivo
