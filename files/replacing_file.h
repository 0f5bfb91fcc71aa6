// A file built beside its target and put in its place in one step: the bytes go, as they come, to
// a new temporary file in the target's folder, which is synced, given the target's mode and
// renamed over the target. Until then the target is as it was, whatever happens; a temporary file
// that is never put in place (a failure, an exception) is removed by the destructor, and one left
// by a run that was killed is removed by the next writer of the same target.
//
//   ReplacingFile file("moscow.csv", std::nullopt);
//   if (file.open() && file.write(head) && file.write(rows) && file.commit()) { /* replaced */ }
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_calls.h"

namespace ortivo {

class ReplacingFile {
 public:
  // target: the file itself, never a symbolic link to it (FinalTarget). kept: the permission bits
  // and owner of the file replaced, which the new one keeps whatever the umask; none for a new
  // file, which gets 0666 less the umask.
  ReplacingFile(std::string target, std::optional<FileKeeping> kept, FileCalls calls = {});
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Makes the temporary file, after removing those of killed runs.
  bool open();
  // Adds the bytes. False when they cannot be written; every later call fails too.
  bool write(std::string_view bytes);
  // Puts the file in the target's place. False when it is not there whole; the target is then as
  // it was.
  bool commit();

 private:
  void discard();

  std::string target_;
  std::optional<FileKeeping> kept_;
  FileCalls calls_;
  std::string temporary_;
  int file_ = -1;
  bool failed_ = false;
};

// The temporary files of killed runs beside the target: named as the target with ".tmp-", the
// process's id, "-" and a count after it, their process gone and no one holding them.
void RemoveLeftTemporaries(const std::string& target);

}  // namespace ortivo
