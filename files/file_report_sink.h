// The report file: single-byte Windows-1251 text, CR LF after every line, opened for appending.
// The page is tiny and made in a millisecond, so it is built whole in memory and goes to the file
// in one write at close, then to the disk (fsync): whatever ends the program (a signal, a lost
// display, a kill) leaves the whole page in the file or none of it.
//
// Two writers of one file take turns: open takes an advisory lock on the file (flock), waiting a
// few seconds for a writer that holds it, and close gives it up. Under the lock, close builds the
// new file whole beside the old one, the old bytes and the new page, syncs it and renames it over
// the old one (replacing_file.h): a failure (a full disk, a size limit) or a kill at any moment
// leaves the old file byte for byte as it was or the new one whole, never a half page, and nothing
// left by another program decides what is kept. A page reached through a symbolic link goes to the
// link's final target, so that the link and its target name one whole file. A file that this
// writer made for its page and that got none is removed.
//
//   FileReportSink sink;
//   if (sink.open(path) && sink.append(head) && ... && sink.close()) { /* the page is whole */ }
#pragma once

#include <chrono>
#include <string>

#include "files/file_calls.h"
#include "report/report_sink.h"

namespace ortivo {

class FileReportSink : public ReportSink {
 public:
  // How long open waits for another writer of the same file to end its page.
  static constexpr std::chrono::milliseconds DefaultLockWait{5000};

  explicit FileReportSink(std::chrono::milliseconds lockWait = DefaultLockWait,
                          FileCalls calls = {});
  // A page that was never closed is given up: nothing of it reaches the file.
  ~FileReportSink() override;
  FileReportSink(const FileReportSink&) = delete;
  FileReportSink& operator=(const FileReportSink&) = delete;

  // An ordinary file, or a device (/dev/null) or a named pipe with a reader, which get the page in
  // place. A named pipe without a reader, a folder, a symbolic link to nothing and a circle of
  // links are refused at once. False too when another writer keeps the file's lock for longer than
  // the wait.
  bool open(const std::string& path) override;
  // Adds the lines to the page in memory. A character that Windows-1251 cannot hold is a failure,
  // never a silent substitute; the page is then lost, and close writes nothing.
  bool append(const ReportLines& lines) override;
  // Puts the file with the page in the old one's place (a device or a pipe gets the page written in
  // place). False when the page is not whole in the file; the file is then as it was.
  bool close() override;

  // The path of the last file opened.
  const std::string& path() const { return path_; }

 private:
  bool writePage();
  bool release(bool written);

  std::chrono::milliseconds lockWait_;
  FileCalls calls_;
  int file_ = -1;          // the descriptor, or -1 when closed
  bool ordinary_ = false;  // a file on a disk, not a device or a pipe
  bool created_ = false;   // this writer made the file
  bool failed_ = false;    // a piece failed: the page is lost
  std::string path_;
  std::string target_;  // the file itself: a symbolic link's final target
  std::string page_;    // the encoded page so far
};

}  // namespace ortivo
