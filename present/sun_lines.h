// The Sun at one moment for every face (`ortivo sun`, the page's panel «Пеленг Солнца»): the
// question (a moment of the clock or the rising or setting on the visible horizon, a compass
// bearing and the variation), the precise Sun of that moment and its lines in Russian.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/julian.h"
#include "engine/observer.h"
#include "input/observer_reading.h"
#include "input/sun_readings.h"
#include "precise/sun_moment.h"
#include "present/compass_error.h"

namespace ortivo {

// How the bearing's half circle is counted: from the north always, or as a navigator counts it,
// from the elevated pole (from the south in south latitudes).
enum class BearingHalfCircle { FromNorth, FromElevatedPole };

struct SunQuestion {
  precise::SunMomentRequest moment;            // with at, the seconds are left out
  std::optional<precise::HorizonCrossing> at;  // the moment of rising or setting of the date
  std::optional<double> compass;               // degrees, as read
  std::optional<double> variation;             // degrees, east positive; only with a compass
  // Without at: the altitudes above the visible horizon of the moment's horizon, as a sextant
  // reads them, for the centre and both limbs.
  bool sextant = false;
  BearingHalfCircle halfCircle = BearingHalfCircle::FromNorth;
};

struct SunAnswer {
  precise::SunMomentRequest moment;  // the moment taken (with at, its seconds found)
  std::optional<precise::SunAtMoment> sun;
  std::optional<double> visibleHorizon;  // with at: the true altitude of the centre on it
  std::optional<precise::SextantAltitudes> sextant;  // with the question's sextant
  std::optional<CompassError> compass;
  std::vector<std::string> lines;
  std::string compassLine;  // «Поправка компаса ΔK = +1,4° (E)», or empty without a compass
  std::optional<std::string> error;  // the question refused: why
};

// The texts of the page's panel «Пеленг Солнца»: its heading, the captions (and accessible
// names) of its fields and button, and the key that moves between it and the window.
struct SunPanelTexts {
  std::string_view title = "Пеленг Солнца";
  std::string_view time = "Время по часам (ЧЧ:ММ или ЧЧ:ММ:СС)";
  std::string_view compass = "Пеленг по компасу, градусы";
  std::string_view variation = "Магнитное склонение с карты, градусы (5,2E или 3W)";
  std::string_view button = "Рассчитать пеленг";
  std::string_view hint = "Дата, место и пояс — из полей окна. F2 — переход между окном и панелью.";
};

// The panel's question from the window's validated input and the panel's texts, then its answer:
// an empty time is refused, and so is a bearing or a variation that is no number.
SunAnswer AnswerSunPanel(const ObserverInput& input, std::string_view time,
                         std::string_view compass, std::string_view variation,
                         char decimalSeparator);

// The same from the window's field texts, which the window's validation reads: its message
// refuses them as it refuses a Compute.
SunAnswer AnswerSunPanelOfFields(const FieldTexts& fields, std::string_view time,
                                 std::string_view compass, std::string_view variation,
                                 char decimalSeparator);

// What a screen reader says of a panel's answer, once: the refusal, else the compass error, else
// the true bearing's line.
std::string SpokenSunAnswer(const SunAnswer& answer);

// The title of the desktop window's companion that holds the panels «Пеленг Солнца» and
// «Обсервация по Солнцу».
inline constexpr std::string_view CompanionWindowTitle = "Солнце: пеленг и обсервация";

// The Sun of the question and its lines; numbers with the decimal separator given.
SunAnswer AnswerSun(const SunQuestion& question, char decimalSeparator);

// Degrees as degrees and minutes to 0.1′: "23°05,2′", "-0°34,0′".
std::string DegreesMinutesText(double degrees, char decimalSeparator);

// A declination with its letter: "23°16,8′ S"; an hour angle, 0 up to 360 (359°59,96′ is shown
// as 0°00,0′).
std::string DeclinationText(double degrees, char decimalSeparator);
std::string HourAngleText(double degrees, char decimalSeparator);

// A bearing rounded as a compass is read, 0 up to 360: all that the semicircular forms below read
// of it.
double RoundedBearing(double bearing);

// A bearing in the semicircular form, counted from north to east or west: "N 134,6° E".
std::string SemicircularText(double bearing, char decimalSeparator);

// The same counted from the elevated pole: from the north in north latitudes (and on the
// equator), from the south in south ones: 92.8 at 33°S is "S 87,2° E".
std::string PoleSemicircularText(double bearing, double latitude, char decimalSeparator);

// A Modified Julian Date as a calendar date and seconds of that date, rounded to the second.
struct DateAndSeconds {
  CalendarDate date;
  int seconds = 0;
};
DateAndSeconds DateAndSecondsOfMjd(double mjd);

// The clock's offset: "UTC+3", "UTC+5:30", "UTC-5", "UTC".
std::string OffsetText(double clockOffset);

// A moment of the clock and its UT: "15.12.2009 10:30:00 (UTC+3), всемирное 15.12.2009 07:30:00".
std::string MomentText(const precise::SunMomentRequest& moment, double utMjd);

// A value with one decimal always shown: "134,6", "16,0".
std::string OneDecimalText(double value, char decimalSeparator);

// Seconds of a clock's day rounded to the whole second the clock shows (precise::TimeOfDayOf).
int ClockSecondsOf(double seconds);

}  // namespace ortivo
