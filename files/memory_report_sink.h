// The report page in memory, with the report file's bytes (Windows-1251, CR LF): the page for the
// standard output, which needs no file and no temporary folder.
//
//   MemoryReportSink page;
//   ... run the report into it ...
//   std::cout << page.bytes();
#pragma once

#include <string>

#include "report/report_sink.h"

namespace ortivo {

class MemoryReportSink : public ReportSink {
 public:
  // Starts an empty page; the path is not used.
  bool open(const std::string& path) override;
  // A character that Windows-1251 cannot hold fails the piece and every later one.
  bool append(const ReportLines& lines) override;
  bool close() override;

  // The page's bytes so far: only whole pieces.
  const std::string& bytes() const { return bytes_; }

 private:
  bool open_ = false;
  bool failed_ = false;
  std::string bytes_;
};

}  // namespace ortivo
