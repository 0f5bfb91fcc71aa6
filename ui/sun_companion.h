// The main window's companion, opened with F2 so that the window itself stays as it is: the
// panels «Пеленг Солнца» and «Обсервация по Солнцу» over the window's date, place (the DR) and
// clock, with named fields, the lines of `ortivo sun` and `ortivo sight`, and the result (the
// compass error, the intercept) said once by a screen reader. F2 in it goes back to the window.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "input/observer_reading.h"
#include "ui/fonts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ortivo {

class AnnouncedLabel;

// What the companion reads of its main window, and how it goes back to it.
struct CompanionHost {
  std::function<FieldTexts()> fieldTexts;
  std::function<char()> decimalSeparator;
  std::function<void()> back;  // F2: the main window to the front, its focus where it was
};

class SunCompanion : public QWidget {
  Q_OBJECT

 public:
  // startTime: the time field's text at the start ("09:30"), the clock's time when opened.
  SunCompanion(CompanionHost host, const QString& startTime, const FontFamilies& fonts,
               QWidget* parent = nullptr);

  // The window to the front, with the focus in the bearing panel's time field.
  void bringForward();

  // «Рассчитать пеленг»: the panel's lines, and the result (or the refusal) said once.
  void computeBearing();
  // «Рассчитать линию положения»: the sight's lines, and the intercept (or the refusal) said once.
  void computeSight();

 private:
  QWidget* createBearingPanel(const QString& startTime);
  QWidget* createSightPanel(const QString& startTime);

  CompanionHost host_;
  QLineEdit* time_ = nullptr;
  QLineEdit* compass_ = nullptr;
  QLineEdit* variation_ = nullptr;
  QPushButton* bearingButton_ = nullptr;
  AnnouncedLabel* bearingLines_ = nullptr;
  QLineEdit* sightTime_ = nullptr;
  QLineEdit* sightAltitude_ = nullptr;
  QComboBox* sightLimb_ = nullptr;
  QLineEdit* sightIndex_ = nullptr;
  QLineEdit* sightHeight_ = nullptr;
  QLineEdit* sightTemperature_ = nullptr;
  QLineEdit* sightPressure_ = nullptr;
  QCheckBox* sightNoon_ = nullptr;
  AnnouncedLabel* sightLines_ = nullptr;
};

}  // namespace ortivo
