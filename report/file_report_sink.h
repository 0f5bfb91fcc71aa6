// The report file: single-byte Windows-1251 text, CR LF after every line, opened for appending.
#pragma once

#include <memory>
#include <string>

#include "report/report_sink.h"

class QFile;
class QStringEncoder;

namespace ortivo {

class FileReportSink : public ReportSink {
 public:
  FileReportSink();
  ~FileReportSink() override;
  FileReportSink(const FileReportSink&) = delete;
  FileReportSink& operator=(const FileReportSink&) = delete;

  bool open(const std::string& path) override;
  // A character that Windows-1251 cannot hold is a failure, never a silent substitute.
  bool appendLine(const std::string& line) override;
  bool close() override;

 private:
  std::unique_ptr<QFile> file_;
  std::unique_ptr<QStringEncoder> encoder_;
};

}  // namespace ortivo
