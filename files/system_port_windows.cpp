// The port on Windows (the MinGW-w64 build): the C runtime's descriptors, the narrow calls in the
// process's UTF-8 code page (its manifest), so that a path's bytes are the ones given.
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "files/system_port.h"

namespace ortivo {

const char PathSeparators[] = "\\/";

namespace {

bool StatusOf(const std::string& path, struct stat& status) {
  // A folder named with its closing separator, which Windows' stat refuses, is looked up without
  // it.
  std::string entry = path;
  while (entry.size() > 1 && (entry.back() == '/' || entry.back() == '\\')) entry.pop_back();
  return ::stat(entry.c_str(), &status) == 0 &&
         (entry.size() == path.size() || (status.st_mode & S_IFMT) == S_IFDIR);
}

// A file opened so that it can be renamed over while it is open (FILE_SHARE_DELETE), as a page
// is while its writer holds its lock; a descriptor of the C runtime, or -1 with errno set.
int OpenShared(const std::string& path, DWORD access, DWORD disposition) {
  const HANDLE handle =
      CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    errno = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS      ? EEXIST
            : error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ENOENT
                                                                             : EACCES;
    return -1;
  }
  const int file = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
  if (file < 0) CloseHandle(handle);
  return file;
}

}  // namespace

bool HasWindowProgram() { return false; }

void UseUtf8StandardStreams() {
  SetConsoleOutputCP(CP_UTF8);
  for (FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

void IgnoreFileSizeSignal() {}  // Windows has no file-size signal

int ProcessId() { return _getpid(); }

bool ProcessIsGone(int process) {
  HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
  if (handle == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  const bool ended = WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
  CloseHandle(handle);
  return ended;
}

std::string ProgramFolder() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of("\\/") + 1);
}

void ReplaceProcess(const std::string& program, char* argv[]) { _execv(program.c_str(), argv); }

std::string UserHomeFolder() {
  const char* profile = std::getenv("USERPROFILE");
  return profile != nullptr ? profile : "";
}

std::string SystemReportFolder() { return "C:\\Ortivo\\"; }

std::string SystemZoneInfoFolder() { return ProgramFolder() + "zoneinfo\\"; }

std::string RegionalDecimalText() {
  // The user's regional settings, as the window's locale gives them there.
  wchar_t point[LOCALE_NAME_MAX_LENGTH];
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, LOCALE_NAME_MAX_LENGTH) <=
      0) {
    return "";
  }
  char text[4 * LOCALE_NAME_MAX_LENGTH];
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, point, -1, text, sizeof text, nullptr, nullptr);
  return bytes > 0 ? std::string(text) : "";
}

std::tm LocalTimeOf(std::time_t moment) {
  std::tm local{};
  localtime_s(&local, &moment);
  return local;
}

std::string AbsolutePath(const std::string& path) {
  char absolute[_MAX_PATH];
  return _fullpath(absolute, path.c_str(), sizeof absolute) != nullptr ? std::string(absolute)
                                                                       : path;
}

bool EntryExists(const std::string& path) {
  struct stat status {};
  return StatusOf(path, status);
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return StatusOf(path, status) && (status.st_mode & S_IFMT) == S_IFDIR;
}

bool MakeFolder(const std::string& path) { return _mkdir(path.c_str()) == 0; }

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  const std::string pattern = (folder.empty() ? std::string(".\\") : folder) + "*";
  HANDLE listing = FindFirstFileA(pattern.c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(listing, &found));
  FindClose(listing);
  return names;
}

// Links are not followed by name here: the path is the file.
NamedFile FinalTarget(const std::string& path, std::string& target) {
  target = path;
  struct stat status {};
  if (StatusOf(path, status)) return NamedFile::Found;
  return errno == ENOENT ? NamedFile::Missing : NamedFile::Failed;
}

FileLock TryLockFile(int file) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file));
  OVERLAPPED whole{};
  if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                 &whole)) {
    return FileLock::Taken;
  }
  return GetLastError() == ERROR_LOCK_VIOLATION ? FileLock::Busy : FileLock::Unsupported;
}

FileKind KindOfFile(int file, long long& size, FileKeeping& kept) {
  struct _stat64 status {};
  if (_fstat64(file, &status) != 0) return FileKind::Other;
  kept = {};
  if ((status.st_mode & _S_IFMT) == _S_IFREG) {
    size = status.st_size;
    return FileKind::Ordinary;
  }
  return (status.st_mode & _S_IFMT) == _S_IFCHR ? FileKind::Stream : FileKind::Other;
}

int OpenExisting(const std::string& path) {
  struct stat status {};
  if (!StatusOf(path, status)) return -1;
  if ((status.st_mode & _S_IFMT) != _S_IFREG) return _open(path.c_str(), _O_WRONLY | _O_BINARY);
  return OpenShared(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
}

int CreateNewFile(const std::string& path, int) {
  return OpenShared(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
}

bool NamesOpenFile(const std::string&, int) { return true; }

long long ReadFrom(int file, long long offset, char* bytes, std::size_t count) {
  if (_lseeki64(file, offset, SEEK_SET) != offset) return -1;
  return _read(file, bytes, static_cast<unsigned>(count));
}

long long SystemWrite(int file, const char* bytes, std::size_t count) {
  return _write(file, bytes, static_cast<unsigned>(count));
}

bool KeepAs(int, const FileKeeping&) { return true; }

bool SyncFile(int file) { return _commit(file) == 0; }

bool CloseFile(int file) { return _close(file) == 0; }

bool CloseAndRemove(int file, const std::string& path) {
  const bool closed = _close(file) == 0;
  _unlink(path.c_str());
  return closed;
}

void RemoveFile(const std::string& path) { _unlink(path.c_str()); }

// Windows removes no file that a live writer holds open.
void RemoveUnusedFile(const std::string& path) {
  struct stat status {};
  if (StatusOf(path, status) && (status.st_mode & _S_IFMT) == _S_IFREG) _unlink(path.c_str());
}

int OpenForReading(const std::string& path) { return _open(path.c_str(), _O_RDONLY | _O_BINARY); }

bool RenamesOverOpenFiles() { return false; }

bool RenameOver(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace ortivo
