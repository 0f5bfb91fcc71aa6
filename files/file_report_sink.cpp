#include "files/file_report_sink.h"

#include <cerrno>
#include <thread>
#include <utility>
#include <vector>

#include "files/replacing_file.h"
#include "files/system_port.h"
#include "files/windows_1251.h"

namespace ortivo {

namespace {

constexpr char LineEnd[] = "\r\n";
constexpr int NewFileMode = 0666;  // less the umask, as for any file the user makes
// How often open looks again whether the other writer has given up the lock.
constexpr std::chrono::milliseconds LockRetry{20};
// How many times open looks again (another writer holds the lock, has put its page in the file's
// place or removed the file) before it gives up: never a loop without end, and more than the
// longest wait takes.
constexpr int OpenAttempts = 100000;
constexpr std::size_t CopyPiece = 64 * 1024;  // the old bytes go over a piece at a time

// The file as it is, else a new one; a descriptor or -1. created tells whether this call made it.
int OpenOrCreate(const std::string& target, bool missing, const FileCalls& calls, bool& created) {
  created = missing;
  if (!missing) return OpenExisting(target);
  return calls.createNew(target, NewFileMode);
}

// The old file's bytes, a piece at a time, into the new one.
bool CopyInto(ReplacingFile& copy, int file, long long size) {
  std::vector<char> piece(CopyPiece);
  long long offset = 0;
  while (offset < size) {
    const long long read = ReadFrom(file, offset, piece.data(), piece.size());
    if (read <= 0) return false;
    if (!copy.write({piece.data(), static_cast<std::size_t>(read)})) return false;
    offset += read;
  }
  return true;
}

// Earlier releases kept a note beside the page, ".NAME.pending", written through temporary files
// of the same kind as the page's: those that killed runs left go with the page's own. The note
// itself is never read.
std::string EarlierNoteOf(const std::string& target) {
  const std::size_t cut = target.find_last_of(PathSeparators);
  const std::size_t name = cut == std::string::npos ? 0 : cut + 1;
  return target.substr(0, name) + "." + target.substr(name) + ".pending";
}

}  // namespace

FileReportSink::FileReportSink(std::chrono::milliseconds lockWait, FileCalls calls)
    : lockWait_(lockWait), calls_(std::move(calls)) {}

FileReportSink::~FileReportSink() { release(false); }

bool FileReportSink::open(const std::string& path) {
  release(false);
  path_ = path;
  page_.clear();
  failed_ = false;
  const auto deadline = std::chrono::steady_clock::now() + lockWait_;
  for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
    const NamedFile named = FinalTarget(path, target_);
    if (named != NamedFile::Found && named != NamedFile::Missing) return false;
    bool created = false;
    const int file = OpenOrCreate(target_, named == NamedFile::Missing, calls_, created);
    // Another writer made the file, or removed it, between the look-up and the open.
    if (file < 0 && errno == (created ? EEXIST : ENOENT)) continue;
    if (file < 0) return false;
    long long size = 0;
    FileKeeping kept;
    const FileKind kind = KindOfFile(file, size, kept);
    if (kind == FileKind::Stream) {
      file_ = file;
      ordinary_ = false;
      created_ = false;
      return true;
    }
    if (kind != FileKind::Ordinary) {
      CloseFile(file);
      return false;
    }
    // A file system without locks writes without one: the page is still written, as it always was
    // there. A writer that waits holds no file open, so that the one with the lock can put its
    // file in the old one's place (Windows renames over no open file); it opens the name again.
    if (TryLockFile(file) == FileLock::Busy) {
      CloseFile(file);
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(LockRetry);
      continue;
    }
    // Another writer's page put in the file's place, or a file that its maker removed, finding no
    // room for its page, between the open and the lock: the page goes into the file that now has
    // the name (or a new one).
    if (!NamesOpenFile(target_, file)) {
      CloseFile(file);
      continue;
    }
    file_ = file;
    ordinary_ = true;
    created_ = created;
    return true;
  }
  return false;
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

// A device or a pipe gets the page in place; an ordinary file is built again whole beside itself,
// the old bytes and the page, and put in the old one's place while the lock keeps other writers
// out.
bool FileReportSink::writePage() {
  if (!ordinary_) return WriteAll(calls_.write, file_, page_.data(), page_.size());
  // The file as it is now: what another program added since the open stays too.
  long long size = 0;
  FileKeeping kept;
  if (KindOfFile(file_, size, kept) != FileKind::Ordinary) return false;
  RemoveLeftTemporaries(EarlierNoteOf(target_));
  ReplacingFile replacement(target_, kept, calls_);
  if (!replacement.open() || !CopyInto(replacement, file_, size) || !replacement.write(page_)) {
    return false;
  }
  // Where no file is renamed over while open (Windows), the old one is closed first, which gives up
  // its lock a moment early: a writer that takes it then makes this rename fail, never a page lost.
  if (!RenamesOverOpenFiles()) CloseFile(std::exchange(file_, -1));
  return replacement.commit();
}

bool FileReportSink::close() {
  if (file_ < 0) return true;
  const bool written = !failed_ && writePage();
  return release(written) && written;
}

// Closes the file; a file that this writer made and that got no page is removed again.
bool FileReportSink::release(bool written) {
  if (file_ < 0) return true;
  const int file = std::exchange(file_, -1);
  long long size = 0;
  FileKeeping kept;
  if (!written && created_ && KindOfFile(file, size, kept) == FileKind::Ordinary && size == 0 &&
      NamesOpenFile(target_, file)) {
    return CloseAndRemove(file, target_);
  }
  return CloseFile(file);
}

}  // namespace ortivo
