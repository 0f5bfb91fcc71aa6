#include "files/whole_file_writer.h"

#include <utility>

namespace ortivo {

WholeFileWriter::WholeFileWriter(FileCalls calls) : calls_(std::move(calls)) {}

WholeFileWriter::~WholeFileWriter() {
  if (inPlace_ >= 0) CloseFile(inPlace_);
}

bool WholeFileWriter::open(const std::string& path) {
  failed_ = true;
  std::string target;
  const NamedFile named = FinalTarget(path, target);
  if (named != NamedFile::Found && named != NamedFile::Missing) return false;
  std::optional<FileKeeping> kept;
  if (named == NamedFile::Found) {
    const int file = OpenExisting(target);
    if (file < 0) return false;
    long long size = 0;
    FileKeeping keeping;
    const FileKind kind = KindOfFile(file, size, keeping);
    if (kind == FileKind::Stream) {
      inPlace_ = file;
      failed_ = false;
      return true;
    }
    CloseFile(file);
    if (kind != FileKind::Ordinary) return false;
    kept = keeping;
  }
  replacing_.emplace(target, kept, calls_);
  failed_ = !replacing_->open();
  return !failed_;
}

bool WholeFileWriter::write(std::string_view bytes) {
  if (failed_) return false;
  failed_ = replacing_ ? !replacing_->write(bytes)
                       : !WriteAll(calls_.write, inPlace_, bytes.data(), bytes.size());
  return !failed_;
}

bool WholeFileWriter::commit() {
  if (replacing_) return replacing_->commit() && !failed_;
  if (inPlace_ < 0) return false;
  const bool closed = CloseFile(std::exchange(inPlace_, -1));
  return closed && !failed_;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, const FileCalls& calls) {
  WholeFileWriter file(calls);
  return file.open(path) && file.write(bytes) && file.commit();
}

}  // namespace ortivo
