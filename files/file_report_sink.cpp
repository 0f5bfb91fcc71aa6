#include "files/file_report_sink.h"

#include <thread>
#include <utility>

#include "files/system_calls.h"
#include "files/windows_1251.h"

namespace ortivo {

namespace {

constexpr char LineEnd[] = "\r\n";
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
  const int file = OpenForAppending(path);
  if (file < 0) return false;
  long long size = 0;
  if (!OrdinaryFileSize(file, size) || !LockWithin(file, lockWait_)) {
    CloseFile(file);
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
  long long before = 0;
  if (!OrdinaryFileSize(file_, before)) return false;
  if (WriteAll(write_, file_, bytes.data(), bytes.size())) return true;
  long long after = 0;
  if (OrdinaryFileSize(file_, after) && after != before) TruncateFile(file_, before);
  return false;
}

bool FileReportSink::close() {
  if (file_ < 0) return true;
  const bool closed = CloseFile(file_);
  file_ = -1;
  return closed;
}

}  // namespace ortivo
