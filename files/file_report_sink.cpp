#include "files/file_report_sink.h"

#include <thread>
#include <utility>

#include "files/page_note.h"
#include "files/system_calls.h"
#include "files/windows_1251.h"

namespace ortivo {

namespace {

constexpr char LineEnd[] = "\r\n";
// How often open looks again whether the other writer has given up the lock.
constexpr std::chrono::milliseconds LockRetry{20};

// The file's lock, within the wait. A file system without such locks writes without one: the
// page is still written, as it always was there.
bool LockWithin(int file, std::chrono::steady_clock::time_point deadline) {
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

FileReportSink::~FileReportSink() { release(false); }

bool FileReportSink::open(const std::string& path) {
  release(false);
  path_ = path;
  page_.clear();
  failed_ = false;
  const auto deadline = std::chrono::steady_clock::now() + lockWait_;
  for (;;) {
    bool created = false;
    const int file = OpenForAppending(path, created);
    if (file < 0) return false;
    long long size = 0;
    const FileKind kind = KindOfFile(file, size);
    if (kind == FileKind::Stream && WaitingWrites(file)) {
      file_ = file;
      ordinary_ = false;
      created_ = false;
      return true;
    }
    if (kind != FileKind::Ordinary || !LockWithin(file, deadline)) {
      CloseFile(file);
      return false;
    }
    // A file that its maker removed, finding no room for its page, while this writer waited for
    // its lock: the page goes into the file that now has the name (or a new one).
    if (!NamesOpenFile(path, file)) {
      CloseFile(file);
      continue;
    }
    TakeBackCutPage(file, path);
    file_ = file;
    ordinary_ = true;
    created_ = created;
    return true;
  }
}

bool FileReportSink::append(const ReportLines& lines) {
  if (file_ < 0 || failed_) return false;
  const std::size_t start = page_.size();
  for (const std::string& line : lines) {
    if (!AppendWindows1251(line, page_)) {
      page_.resize(start);
      failed_ = true;
      return false;
    }
    page_ += LineEnd;
  }
  return true;
}

// One write call for the page; a short write (a full disk, a size limit) is continued, and a page
// that still fails is cut off again at the length the file had just before it: the end of the
// file's last whole page, since the lock keeps other writers out.
bool FileReportSink::writePage() {
  if (!ordinary_) return WriteAll(write_, file_, page_.data(), page_.size());
  long long before = 0;
  if (!OrdinaryFileSize(file_, before)) return false;
  // A note that cannot be written (a full disk) leaves the page to the checks below.
  NotePageStart(path_, before, before + static_cast<long long>(page_.size()));
  const bool written = WriteAll(write_, file_, page_.data(), page_.size()) && SyncFile(file_);
  long long after = 0;
  if (!written && OrdinaryFileSize(file_, after) && after != before) TruncateFile(file_, before);
  ForgetPage(path_);
  return written;
}

bool FileReportSink::close() {
  if (file_ < 0) return true;
  const bool written = !failed_ && writePage();
  return release(written) && written;
}

// Closes the file; a file that this writer made and that got no page is removed again.
bool FileReportSink::release(bool written) {
  if (file_ < 0) return true;
  const int file = file_;
  file_ = -1;
  long long size = 0;
  if (!written && created_ && OrdinaryFileSize(file, size) && size == 0) {
    return CloseAndRemove(file, path_);
  }
  return CloseFile(file);
}

}  // namespace ortivo
