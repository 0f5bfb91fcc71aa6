#include "files/memory_report_sink.h"

#include "files/windows_1251.h"

namespace ortivo {

namespace {

constexpr char LineEnd[] = "\r\n";

}  // namespace

bool MemoryReportSink::open(const std::string&) {
  bytes_.clear();
  open_ = true;
  failed_ = false;
  return true;
}

bool MemoryReportSink::append(const ReportLines& lines) {
  if (!open_ || failed_) return false;
  const std::size_t start = bytes_.size();
  for (const std::string& line : lines) {
    if (!AppendWindows1251(line, bytes_)) {
      bytes_.resize(start);
      failed_ = true;
      return false;
    }
    bytes_ += LineEnd;
  }
  return true;
}

bool MemoryReportSink::close() {
  open_ = false;
  return true;
}

}  // namespace ortivo
