// The year run's window on the command line: it holds the field texts, keeps the messages the run
// would show and has no events to process.
#pragma once

#include <string>

#include "report/report_window.h"

namespace ortivo {

class HeadlessReportWindow : public ReportWindow {
 public:
  HeadlessReportWindow(FieldTexts texts, char decimalSeparator);

  void setFieldText(Field field, const std::string& text) override;
  void setPictureVisible(Picture picture, bool visible) override;
  void setFirstLine(const std::string& text) override;
  FieldTexts fieldTexts() const override;
  void showStatusLine(const std::string& text) override;
  void hideStatusLine() override;
  void processPendingEvents() override;
  void startGreeting() override;
  void showFailure(const std::string& text) override;
  char decimalSeparator() const override;

  // The rising line (a validation message, or empty) and the message box's text; the status line
  // is not shown.
  const std::string& firstLine() const { return firstLine_; }
  const std::string& failure() const { return failure_; }

 private:
  FieldTexts texts_;
  char decimalSeparator_;
  std::string firstLine_;
  std::string failure_;
};

}  // namespace ortivo
