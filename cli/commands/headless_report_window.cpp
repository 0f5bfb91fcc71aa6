#include "cli/commands/headless_report_window.h"

#include <utility>

namespace ortivo {

HeadlessReportWindow::HeadlessReportWindow(FieldTexts texts, char decimalSeparator)
    : texts_(std::move(texts)), decimalSeparator_(decimalSeparator) {}

void HeadlessReportWindow::setFieldText(Field field, const std::string& text) {
  texts_[IndexOf(field)] = text;
}

void HeadlessReportWindow::setPictureVisible(Picture, bool) {}

void HeadlessReportWindow::setFirstLine(const std::string& text) { firstLine_ = text; }

FieldTexts HeadlessReportWindow::fieldTexts() const { return texts_; }

void HeadlessReportWindow::showStatusLine(const std::string&) {}

void HeadlessReportWindow::hideStatusLine() {}

void HeadlessReportWindow::processPendingEvents() {}

void HeadlessReportWindow::startGreeting() {}

void HeadlessReportWindow::showFailure(const std::string& text) { failure_ = text; }

char HeadlessReportWindow::decimalSeparator() const { return decimalSeparator_; }

}  // namespace ortivo
