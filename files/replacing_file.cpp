#include "files/replacing_file.h"

#include <cerrno>
#include <charconv>
#include <utility>

namespace ortivo {

namespace {

constexpr int NewFileMode = 0666;  // less the umask, as for any file the user makes
constexpr int NameAttempts = 100;  // temporary names tried before giving up
constexpr std::string_view TemporaryMark = ".tmp-";

std::string TemporaryName(const std::string& target, int process, int attempt) {
  return target + std::string(TemporaryMark) + std::to_string(process) + "-" +
         std::to_string(attempt);
}

// The process of a temporary name "<pid>-<count>"; none when the text is not that.
std::optional<int> ProcessOfTemporary(std::string_view text) {
  int process = 0;
  int attempt = 0;
  const char* end = text.data() + text.size();
  auto [dash, error] = std::from_chars(text.data(), end, process);
  if (error != std::errc() || dash == end || *dash != '-') return std::nullopt;
  auto [last, counted] = std::from_chars(dash + 1, end, attempt);
  if (counted != std::errc() || last != end || dash + 1 == last) return std::nullopt;
  return process;
}

}  // namespace

void RemoveLeftTemporaries(const std::string& target) {
  const std::size_t cut = target.find_last_of(PathSeparators);
  const std::string folder = cut == std::string::npos ? "" : target.substr(0, cut + 1);
  const std::string prefix = target.substr(folder.size()) + std::string(TemporaryMark);
  for (const std::string& name : FolderNames(folder)) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::optional<int> process =
        ProcessOfTemporary(std::string_view(name).substr(prefix.size()));
    if (process && *process != ProcessId() && ProcessIsGone(*process)) {
      RemoveUnusedFile(folder + name);
    }
  }
}

ReplacingFile::ReplacingFile(std::string target, std::optional<FileKeeping> kept, FileCalls calls)
    : target_(std::move(target)), kept_(kept), calls_(std::move(calls)) {}

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open() {
  discard();
  failed_ = false;
  RemoveLeftTemporaries(target_);
  // A name taken by anything (another run's file, a link, a pipe) is passed over.
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    temporary_ = TemporaryName(target_, ProcessId(), attempt);
    file_ = calls_.createNew(temporary_, NewFileMode);
    if (file_ >= 0) {
      // Held while the file is made, so that no other run takes it for a killed run's.
      TryLockFile(file_);
      return true;
    }
    if (errno != EEXIST) break;
  }
  temporary_.clear();
  failed_ = true;
  return false;
}

bool ReplacingFile::write(std::string_view bytes) {
  if (file_ < 0 || failed_) return false;
  failed_ = !WriteAll(calls_.write, file_, bytes.data(), bytes.size());
  return !failed_;
}

bool ReplacingFile::commit() {
  if (file_ < 0 || failed_) {
    discard();
    return false;
  }
  // The mode again, without the umask, and the owner, so that a replaced file keeps its own.
  bool written = calls_.sync(file_) && (!kept_ || calls_.keep(file_, *kept_));
  const int file = std::exchange(file_, -1);
  written = calls_.close(file) && written;
  if (written && calls_.renameOver(temporary_, target_)) {
    temporary_.clear();
    return true;
  }
  discard();
  return false;
}

void ReplacingFile::discard() {
  if (file_ >= 0) {
    CloseAndRemove(std::exchange(file_, -1), temporary_);
  } else if (!temporary_.empty()) {
    RemoveFile(temporary_);
  }
  temporary_.clear();
}

}  // namespace ortivo
