#include "web/api/page_report.h"

#include <utility>

namespace ortivo {

bool PageBuffer::open(const std::string& path) {
  name_ = path;
  return MemoryReportSink::open(path);
}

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
  return {outcome, page.name(), page.bytes(), window.record(), run.year()};
}

}  // namespace ortivo
