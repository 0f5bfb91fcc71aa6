// The main window "Form1": the twelve input fields, the fourteen result lines, the Compute button,
// the pictures and picture buttons, the date and clock lines and the status line of the year
// report, all at fixed places in a client area of 692 x 449 pixels.
//
// The road of one Compute: the field texts go to ReadObserverInput, which completes and validates
// them; its effects (the "00" of empty minutes fields, the hidden result pictures, a message in
// the rising line) are replayed onto the window through the InputEffectsTarget side of the window;
// on success ComputeDay gives the day's events, and ShowDayEvents applies what ComposeResultPanel
// makes of them: the line texts, the tool tip of the twilight-length line and the result pictures.
//
// Key preview: F1 (ClearResults), F10 (the portrait while held) and F2 (the companion window with
// the Sun's panels, sun_companion.h) work whatever control of the window has the focus, through an
// application event filter. The same filter sees the close of the
// window that holds this one (itself, or a frame around it) and takes the about box along; a close
// during a year report waits until the run has written its page.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/calendar.h"
#include "engine/events.h"
#include "input/field_rules.h"
#include "input/input_effects.h"
#include "input/observer_reading.h"
#include "platform/services.h"
#include "present/result_panel.h"
#include "report/report_window.h"
#include "report/year_report_run.h"
#include "ui/fonts.h"

class QCursor;
class QLabel;
class QTimer;

namespace ortivo {

class AboutBox;
class AnnouncedLabel;
class SunCompanion;
class InputField;
class SvgPicture;
struct LabelLayout;

class Form1 : public QWidget, public ReportWindow {
  Q_OBJECT

 public:
  // Without a parent the window is a top-level window of fixed size without a maximise button.
  explicit Form1(const Services& services, QWidget* parent = nullptr);
  ~Form1() override;

  // The start-up: the single-instance test (a second instance shows its message, is not shown and
  // gets false), the keyboard read as English (US), the date line, the greeting counter and the
  // clock; then the window is shown in the middle of the screen (kept inside its available area)
  // with the focus in the day field.
  bool Load();

  // The Click of the Compute button: validation, computation and the result panel. Ignored while a
  // year report runs, so that the run's fields and pictures stay its own.
  void Compute();
  void ShowDayEvents(const DayNumbers& numbers, const DayEvents& events);
  // F1: empties the result lines and puts the result pictures back to their start-up state.
  void ClearResults();

  // The Click of the report button (the seagull): the year-to-end report into the report folder. A
  // click during a run is ignored; a close asked for during the run closes the window after it.
  void RunYearReport();

  // "Желаю удачи!" in the status line at the first tick of the greeting timer, the status line
  // hidden and the timer stopped at the second.
  void StartGreeting();
  void GreetingTick();
  // The clock timer: the clock line.
  void ClockTick();

  void OpenAboutBox();
  // F2: the companion window of the Sun's bearing over this window's fields, made at the first
  // press, brought to the front at each.
  void OpenCompanion();
  // The exit button: "Хотите сойти с борта ?"; Yes closes the window and ends the program.
  void AskToLeave();

  // ReportWindow, and the InputEffectsTarget within it: the field texts, the program's writes into
  // the fields (their range checks run), the result pictures, the rising line and the status line.
  FieldTexts fieldTexts() const override;
  void setFieldText(Field field, const std::string& text) override;
  void setPictureVisible(Picture picture, bool visible) override;
  void setFirstLine(const std::string& text) override;
  void showStatusLine(const std::string& text) override;
  void hideStatusLine() override;
  void processPendingEvents() override;
  void startGreeting() override;
  void showFailure(const std::string& text) override;
  char decimalSeparator() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* createLabel(const LabelLayout& entry, const QCursor& pointer, bool announced = false);
  void createLabels(const QCursor& pointer);
  void createFields();
  void createComputeButton(const QCursor& pointer);
  void createPictures(const QCursor& pointer);
  void createMakerNotice();
  void setTabOrder();

  QLabel& line(ResultLine which) const;
  InputField& field(Field which) const;
  SvgPicture& picture(Picture which) const;
  void warnIfOutOfRange(const InputField& changed);
  void openCoordinatesPage();
  void unloadAboutBox();

  Services services_;
  std::array<InputField*, FieldCount> fields_{};
  FontFamilies fonts_;
  std::array<QLabel*, ResultLineCount> resultLines_{};
  std::array<SvgPicture*, PictureCount> pictures_{};
  AnnouncedLabel* risingLine_ = nullptr;  // the first result line, which also carries messages
  AnnouncedLabel* statusLine_ = nullptr;
  QLabel* dateLine_ = nullptr;
  QLabel* clockLine_ = nullptr;
  QTimer* clockTimer_ = nullptr;
  QTimer* greetingTimer_ = nullptr;
  std::int16_t greetingTicks_ = 0;
  bool closeAfterRun_ = false;  // the window was asked to close while a report ran
  YearReportRun reportRun_;
  QPointer<AboutBox> aboutBox_;
  QPointer<SunCompanion> companion_;
};

}  // namespace ortivo
