#include "files/file_report_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#include <utility>

#include "files/system_calls.h"
#include "files/windows_1251.h"

namespace ortivo {

namespace {

constexpr char LineEnd[] = "\r\n";
constexpr mode_t NewFileMode = 0666;  // less the umask, as for any file the user makes
// How often open looks again whether the other writer has given up the lock.
constexpr std::chrono::milliseconds LockRetry{20};

// The file's lock, within the wait. A file system without such locks writes without one: the
// page is still written, as it always was there.
bool LockWithin(int file, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const FileLock lock = TryLockFile(file);
    if (lock != FileLock::Busy) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(LockRetry);
  }
}

}  // namespace

FileReportSink::FileReportSink(std::chrono::milliseconds lockWait, WriteCall write)
    : lockWait_(lockWait), write_(std::move(write)) {}

FileReportSink::~FileReportSink() { close(); }

bool FileReportSink::open(const std::string& path) {
  close();
  path_ = path;
  // O_NONBLOCK: opening a named pipe for writing would otherwise wait for a reader.
  const int file = ::open(
      path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, NewFileMode);
  if (file < 0) return false;
  struct stat status {};
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || !LockWithin(file, lockWait_)) {
    ::close(file);
    return false;
  }
  file_ = file;
  failed_ = false;
  return true;
}

bool FileReportSink::append(const ReportLines& lines) {
  if (file_ < 0 || failed_) return false;
  bytes_.clear();
  for (const std::string& line : lines) {
    if (!AppendWindows1251(line, bytes_)) {
      failed_ = true;
      return false;
    }
    bytes_ += LineEnd;
  }
  if (!writePiece(bytes_)) {
    failed_ = true;
    return false;
  }
  return true;
}

// One write call for the piece; a short write (a full disk, a size limit) is continued, and a
// piece that still fails is cut off again at the length the file had just before it: the end of
// this writer's last whole piece, since the lock keeps other writers out.
bool FileReportSink::writePiece(const std::string& bytes) {
  struct stat before {};
  if (::fstat(file_, &before) != 0) return false;
  if (WriteAll(write_, file_, bytes.data(), bytes.size())) return true;
  struct stat after {};
  if (::fstat(file_, &after) == 0 && after.st_size != before.st_size) {
    (void)!::ftruncate(file_, before.st_size);
  }
  return false;
}

bool FileReportSink::close() {
  if (file_ < 0) return true;
  const bool closed = ::close(file_) == 0;
  file_ = -1;
  return closed;
}

}  // namespace ortivo
