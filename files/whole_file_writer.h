// A file written whole or not at all (the table, the calendar, the picture): the bytes go, as they
// come, to a temporary file in the target's folder, are synced to the disk, and the temporary file
// is renamed over the target in one step (replacing_file.h). On any failure the temporary file is
// removed and the old file is kept as it was.
//
//   if (!WriteWholeFile("moscow.csv", text)) { /* moscow.csv is as it was */ }
//
//   WholeFileWriter file;  // a long output, a piece at a time
//   if (file.open("year.ics") && file.write(head) && ... && file.commit()) { /* written */ }
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_calls.h"
#include "files/replacing_file.h"

namespace ortivo {

// A target that exists and is no ordinary file (a device such as /dev/stdout, a named pipe with a
// reader) is written in place, since it cannot be replaced. A symbolic link keeps pointing where
// it did: the file it finally names is replaced; a link to nothing, or a circle of links, is a
// failure. A new file gets the mode 0666 less the umask, a replaced one keeps its mode.
class WholeFileWriter {
 public:
  explicit WholeFileWriter(FileCalls calls = {});
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  bool open(const std::string& path);
  // False when the bytes cannot be written; every later call fails too.
  bool write(std::string_view bytes);
  // False when the file is not whole where it should be; a replaced file is then as it was.
  bool commit();

 private:
  FileCalls calls_;
  std::optional<ReplacingFile> replacing_;
  int inPlace_ = -1;  // the device or pipe written in place, or -1
  bool failed_ = false;
};

bool WriteWholeFile(const std::string& path, std::string_view bytes, const FileCalls& calls = {});

}  // namespace ortivo
