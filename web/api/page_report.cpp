#include "web/api/page_report.h"

#include <utility>

#include "web/api/windows_1251.h"

namespace ortivo {

bool PageBuffer::open(const std::string& path) {
  name_ = path;
  bytes_.clear();
  failed_ = false;
  return true;
}

bool PageBuffer::append(const ReportLines& lines) {
  if (failed_) return false;
  std::string piece;
  for (const std::string& line : lines) {
    if (!EncodeWindows1251(line, piece)) {
      failed_ = true;
      return false;
    }
    piece += "\r\n";
  }
  bytes_ += piece;
  return true;
}

bool PageBuffer::close() { return !failed_; }

PageReportWindow::PageReportWindow(FieldTexts texts, char decimalSeparator)
    : texts_(std::move(texts)), decimalSeparator_(decimalSeparator) {}

void PageReportWindow::setFieldText(Field field, const std::string& text) {
  texts_[IndexOf(field)] = text;
  record_.push_back({WindowEvent::Kind::FieldText, static_cast<int>(IndexOf(field)), text});
}

void PageReportWindow::setPictureVisible(Picture picture, bool visible) {
  record_.push_back(
      {WindowEvent::Kind::PictureVisible, static_cast<int>(IndexOf(picture)), {}, visible});
}

void PageReportWindow::setFirstLine(const std::string& text) {
  record_.push_back({WindowEvent::Kind::FirstLine, 0, text});
}

void PageReportWindow::showStatusLine(const std::string& text) {
  record_.push_back({WindowEvent::Kind::StatusLine, 0, text});
}

void PageReportWindow::startGreeting() { record_.push_back({WindowEvent::Kind::Greeting, 0, {}}); }

void PageReportWindow::showFailure(const std::string& text) {
  record_.push_back({WindowEvent::Kind::Failure, 0, text});
}

PageReport RunPageReport(const FieldTexts& texts, char decimalSeparator) {
  PageReportWindow window(texts, decimalSeparator);
  DownloadFolder folder;
  PageBuffer page;
  YearReportRun run(folder, page);
  const ReportOutcome outcome = run.run(window);
  return {outcome, page.name(), page.bytes(), window.record()};
}

}  // namespace ortivo
