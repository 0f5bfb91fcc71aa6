#include "files/whole_file_writer.h"

#include <sys/stat.h>

#include <cerrno>

#include "files/system_calls.h"

namespace ortivo {

namespace {

constexpr int NewFileMode = 0666;  // less the umask, as for any file the user makes
constexpr int ModeBits = 07777;
constexpr int NameAttempts = 100;  // temporary names tried before giving up

// The bytes straight into a target that cannot be replaced.
bool WriteInPlace(const std::string& path, std::string_view bytes, const WriteCall& write) {
  const int file = OpenForWriting(path);
  if (file < 0) return false;
  const bool written = WriteAll(write, file, bytes.data(), bytes.size());
  return CloseFile(file) && written;
}

// A new file beside the target, which nobody else has opened: its descriptor, and its name in
// temporary.
int CreateBeside(const std::string& target, int mode, std::string& temporary) {
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    temporary = target + ".tmp-" + std::to_string(ProcessId()) + "-" + std::to_string(attempt);
    const int file = CreateNewFile(temporary, mode);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes, const WriteCall& write) {
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) return WriteInPlace(path, bytes, write);
  // The file a symbolic link names, so that the link stays.
  const std::string target = exists ? ResolvedPath(path) : path;
  const int mode = exists ? static_cast<int>(status.st_mode) & ModeBits : NewFileMode;

  std::string temporary;
  const int file = CreateBeside(target, mode, temporary);
  if (file < 0) return false;
  // The mode again, without the umask, so that a replaced file keeps its own.
  bool written = WriteAll(write, file, bytes.data(), bytes.size()) && SyncFile(file) &&
                 (!exists || SetFileMode(file, mode));
  written = CloseFile(file) && written;
  if (written && RenameOver(temporary, target)) return true;
  RemoveFile(temporary);
  return false;
}

}  // namespace ortivo
