// The report file: single-byte Windows-1251 text, CR LF after every line, opened for appending.
// The page is tiny and made in a millisecond, so it is built whole in memory and goes to the file
// in one write at close, then to the disk (fsync): whatever ends the program (a signal, a lost
// display, a kill) leaves the whole page in the file or none of it.
//
// Two writers of one file take turns: open takes an advisory lock on the file (flock), waiting a
// few seconds for a writer that holds it, and close gives it up. A page that fails half-way (a
// full disk, a size limit) is cut off again from where it began, under that lock, so only the
// writer's own page is removed; a file that this writer made and that got no page is removed. A
// kill in the middle of the write leaves a note beside the file, by which the next writer cuts the
// piece off before its own page (page_note.h).
//
//   FileReportSink sink;
//   if (sink.open(path) && sink.append(head) && ... && sink.close()) { /* the page is whole */ }
#pragma once

#include <chrono>
#include <string>

#include "files/file_write.h"
#include "report/report_sink.h"

namespace ortivo {

class FileReportSink : public ReportSink {
 public:
  // How long open waits for another writer of the same file to end its page.
  static constexpr std::chrono::milliseconds DefaultLockWait{5000};

  explicit FileReportSink(std::chrono::milliseconds lockWait = DefaultLockWait,
                          WriteCall write = SystemWrite);
  // A page that was never closed is given up: nothing of it reaches the file.
  ~FileReportSink() override;
  FileReportSink(const FileReportSink&) = delete;
  FileReportSink& operator=(const FileReportSink&) = delete;

  // An ordinary file, or a device (/dev/null) or a named pipe with a reader, which get the page in
  // place. A named pipe without a reader and a folder are refused at once. False too when another
  // writer keeps the file's lock for longer than the wait.
  bool open(const std::string& path) override;
  // Adds the lines to the page in memory. A character that Windows-1251 cannot hold is a failure,
  // never a silent substitute; the page is then lost, and close writes nothing.
  bool append(const ReportLines& lines) override;
  // Writes the page in one piece and syncs it. False when the page is not whole in the file.
  bool close() override;

  // The path of the last file opened.
  const std::string& path() const { return path_; }

 private:
  bool writePage();
  bool release(bool written);

  std::chrono::milliseconds lockWait_;
  WriteCall write_;
  int file_ = -1;          // the descriptor, or -1 when closed
  bool ordinary_ = false;  // a file on a disk, not a device or a pipe
  bool created_ = false;   // this writer made the file
  bool failed_ = false;    // a piece failed: the page is lost
  std::string path_;
  std::string page_;  // the encoded page so far
};

}  // namespace ortivo
