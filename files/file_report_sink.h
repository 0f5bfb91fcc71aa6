// The report file: single-byte Windows-1251 text, CR LF after every line, opened for appending.
// Each piece (the head, a day's row, the foot) goes to the file in one write, unbuffered, so that
// whatever ends the program (a signal, a lost display) leaves only whole rows in the file.
//
// Two writers of one file take turns: open takes an advisory lock on the file (flock), waiting a
// few seconds for a writer that holds it, and close gives it up, so a whole page is written under
// it. A piece that fails half-way is cut off again from where it began, under that lock, so only
// the writer's own piece is removed.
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
  ~FileReportSink() override;
  FileReportSink(const FileReportSink&) = delete;
  FileReportSink& operator=(const FileReportSink&) = delete;

  // Only an ordinary file is opened: a named pipe, a device or a folder in the file's place is
  // refused at once, without waiting for a reader. False too when another writer keeps the file's
  // lock for longer than the wait.
  bool open(const std::string& path) override;
  // A character that Windows-1251 cannot hold is a failure, never a silent substitute.
  bool append(const ReportLines& lines) override;
  bool close() override;

  // The path of the last file opened.
  const std::string& path() const { return path_; }

 private:
  bool writePiece(const std::string& bytes);

  std::chrono::milliseconds lockWait_;
  WriteCall write_;
  int file_ = -1;        // the descriptor, or -1 when closed
  bool failed_ = false;  // a piece failed: the page has a hole, so nothing more is written
  std::string path_;
  std::string bytes_;  // the encoded piece, kept to reuse its memory
};

}  // namespace ortivo
