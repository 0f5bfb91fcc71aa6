#include "files/whole_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "files/system_calls.h"

namespace ortivo {

namespace {

constexpr mode_t NewFileMode = 0666;  // less the umask, as for any file the user makes
constexpr mode_t ModeBits = 07777;
constexpr int NameAttempts = 100;  // temporary names tried before giving up

// The bytes straight into a target that cannot be replaced.
bool WriteInPlace(const std::string& path, std::string_view bytes, const WriteCall& write) {
  const int file = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return false;
  const bool written = WriteAll(write, file, bytes.data(), bytes.size());
  return ::close(file) == 0 && written;
}

// A new file beside the target, which nobody else has opened: its descriptor, and its name in
// temporary.
int CreateBeside(const std::string& target, mode_t mode, std::string& temporary) {
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    temporary = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int file =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

// The file a symbolic link names, so that the link stays; the path itself otherwise.
std::string ResolvedTarget(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes, const WriteCall& write) {
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) return WriteInPlace(path, bytes, write);
  const std::string target = exists ? ResolvedTarget(path) : path;

  std::string temporary;
  const int file =
      CreateBeside(target, exists ? status.st_mode & ModeBits : NewFileMode, temporary);
  if (file < 0) return false;
  bool written = WriteAll(write, file, bytes.data(), bytes.size()) && SyncFile(file);
  if (written && exists) written = ::fchmod(file, status.st_mode & ModeBits) == 0;
  written = ::close(file) == 0 && written;
  if (written && RenameOver(temporary, target)) return true;
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace ortivo
