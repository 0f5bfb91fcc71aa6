#include "files/ordinary_file.h"

#include <cerrno>
#include <utility>

#include "files/system_port.h"

namespace ortivo {

FileReading ReadOrdinaryFile(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  const int file = OpenForReading(path);
  if (file < 0) {
    if (errno == ELOOP) return FileReading::LinkLoop;
    return errno == ENOENT || errno == ENOTDIR ? FileReading::Missing : FileReading::Failed;
  }
  long long size = 0;
  FileKeeping kept;
  const FileKind kind = KindOfFile(file, size, kept);
  FileReading result = FileReading::Read;
  if (kind == FileKind::Stream) {
    result = FileReading::NotOrdinary;
  } else if (kind == FileKind::Other) {
    result = IsFolder(path) ? FileReading::Missing : FileReading::NotOrdinary;
  } else {
    // One byte more than the limit tells a file that is too long.
    std::string read(limit + 1, '\0');
    std::size_t length = 0;
    for (;;) {
      const long long step = ReadFrom(file, static_cast<long long>(length), read.data() + length,
                                      read.size() - length);
      if (step < 0) {
        result = FileReading::Failed;
        break;
      }
      length += static_cast<std::size_t>(step);
      if (step == 0 || length == read.size()) break;
    }
    if (result == FileReading::Read && length > limit) result = FileReading::TooLarge;
    read.resize(length);
    if (result == FileReading::Read) bytes = std::move(read);
  }
  CloseFile(file);
  return result;
}

}  // namespace ortivo
