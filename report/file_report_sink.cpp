#include "report/file_report_sink.h"

#include <QFile>
#include <QString>
#include <QStringEncoder>

namespace ortivo {

namespace {

constexpr char ReportEncoding[] = "windows-1251";
constexpr char LineEnd[] = "\r\n";

}  // namespace

FileReportSink::FileReportSink() = default;

FileReportSink::~FileReportSink() { close(); }

bool FileReportSink::open(const std::string& path) {
  close();
  auto file = std::make_unique<QFile>(QString::fromStdString(path));
  if (!file->open(QIODevice::Append)) return false;
  file_ = std::move(file);
  encoder_ = std::make_unique<QStringEncoder>(ReportEncoding);
  return encoder_->isValid();
}

bool FileReportSink::appendLine(const std::string& line) {
  if (!file_ || !encoder_ || !encoder_->isValid()) return false;
  QByteArray bytes = encoder_->encode(QString::fromStdString(line));
  if (encoder_->hasError()) return false;
  bytes.append(LineEnd);
  return file_->write(bytes) == bytes.size();
}

bool FileReportSink::close() {
  if (!file_) return true;
  // close() flushes the buffer and keeps the error of that last write.
  file_->close();
  const bool written = file_->error() == QFileDevice::NoError;
  file_.reset();
  encoder_.reset();
  return written;
}

}  // namespace ortivo
