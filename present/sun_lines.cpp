#include "present/sun_lines.h"

#include <cmath>
#include <cstdio>

#include "engine/arithmetic.h"
#include "engine/julian.h"
#include "engine/units.h"
#include "present/moment_text.h"
#include "present/precise_lines.h"

namespace ortivo {

namespace {

constexpr int BearingDecimals = 1;   // degrees, as a compass is read
constexpr int ArcMinuteTenths = 10;  // the almanac's 0.1′
constexpr double HalfCircle = FullCircle / 2.0;
constexpr double MjdOfJulianNoon = 2400001;  // the Julian date of the noon of MJD 0's date

// A date and time of a Modified Julian Date, to the second.
std::string MjdText(double mjd) {
  const DateAndSeconds moment = DateAndSecondsOfMjd(mjd);
  return PaddedDateText(moment.date) + " " + ClockSecondsText(moment.seconds);
}

// A value with one decimal always shown: "134,6", "16,0".
std::string OneDecimal(double value, char separator) {
  std::string text = NumberText(RoundToDecimals(value, BearingDecimals), separator);
  if (text.find(separator) == std::string::npos) text += std::string(1, separator) + "0";
  return text;
}

// The equation of time to the second: "+4 мин 52 с", "-14 мин 05 с".
std::string EquationOfTimeText(double minutes) {
  const int seconds = static_cast<int>(RoundHalfEven(minutes * SecondsPerMinute));
  const int whole = std::abs(seconds);
  const std::string sign = seconds > 0 ? "+" : seconds < 0 ? "-" : "";
  return sign + std::to_string(whole / SecondsPerMinute) + " мин " +
         TwoDigits(whole % SecondsPerMinute) + " с";
}

std::string HorizonRefusal(precise::HorizonCrossing at, precise::DaySide side) {
  const bool rising = at == precise::HorizonCrossing::Rising;
  if (side == precise::DaySide::AlwaysBelow) {
    return rising ? "Солнце в эту дату не восходит: полярная ночь!"
                  : "Солнце в эту дату не заходит: оно весь день под горизонтом, полярная ночь!";
  }
  if (side == precise::DaySide::AlwaysAbove) {
    return rising ? "Солнце в эту дату не восходит: оно весь день над горизонтом, полярный день!"
                  : "Солнце в эту дату не заходит: полярный день!";
  }
  return rising ? "В эту дату восхода Солнца нет: он приходится на соседнюю дату!"
                : "В эту дату захода Солнца нет: он приходится на соседнюю дату!";
}

}  // namespace

std::string DeclinationText(double degrees, char separator) {
  return DegreesMinutesText(std::fabs(degrees), separator) + (degrees < 0 ? " S" : " N");
}

std::string HourAngleText(double degrees, char separator) {
  const double tenths = RoundHalfEven(degrees * MinutesPerDegree * ArcMinuteTenths);
  return DegreesMinutesText(tenths >= FullCircle * MinutesPerDegree * ArcMinuteTenths ? 0 : degrees,
                            separator);
}

DateAndSeconds DateAndSecondsOfMjd(double mjd) {
  const double total = RoundHalfEven(mjd * SecondsPerDay);
  const double days = std::floor(total / SecondsPerDay);
  return {JulianDateToCalendar(days + MjdOfJulianNoon),
          static_cast<int>(total - days * SecondsPerDay)};
}

std::string DegreesMinutesText(double degrees, char separator) {
  const double tenths = RoundHalfEven(std::fabs(degrees) * MinutesPerDegree * ArcMinuteTenths);
  const int perDegree = MinutesPerDegree * ArcMinuteTenths;
  const double whole = std::floor(tenths / perDegree);
  const int rest = static_cast<int>(tenths - whole * perDegree);
  const std::string minutes = TwoDigits(rest / ArcMinuteTenths) + std::string(1, separator) +
                              std::to_string(rest % ArcMinuteTenths);
  return (degrees < 0 && tenths > 0 ? "-" : "") + NumberText(whole, separator) + "°" + minutes +
         "′";
}

std::string SemicircularText(double bearing, char separator) {
  double rounded = RoundToDecimals(bearing, BearingDecimals);
  if (rounded >= FullCircle) rounded -= FullCircle;
  if (rounded <= HalfCircle) return "N " + OneDecimal(rounded, separator) + "° E";
  return "N " + OneDecimal(FullCircle - rounded, separator) + "° W";
}

std::string OffsetText(double clockOffset) {
  const int minutes = static_cast<int>(RoundHalfEven(clockOffset * MinutesPerHour));
  if (minutes == 0) return "UTC";
  const int whole = std::abs(minutes);
  std::string text =
      std::string("UTC") + (minutes > 0 ? "+" : "-") + std::to_string(whole / MinutesPerHour);
  if (whole % MinutesPerHour != 0) text += ":" + TwoDigits(whole % MinutesPerHour);
  return text;
}

SunAnswer AnswerSun(const SunQuestion& q, char separator) {
  SunAnswer answer;
  answer.moment = q.moment;
  if (q.compass && !(*q.compass >= 0 && *q.compass <= FullCircle)) {
    answer.error = std::string(BadCompassText);
    return answer;
  }
  if (q.variation && !(std::fabs(*q.variation) <= HalfCircle)) {
    answer.error = std::string(BadVariationText);
    return answer;
  }
  if (q.at) {
    const precise::HorizonMoment found = precise::FindHorizonMoment(q.moment, *q.at);
    if (found.error) {
      answer.error = std::string(precise::PreciseErrorText(*found.error));
      return answer;
    }
    if (!found.seconds) {
      answer.error = HorizonRefusal(*q.at, found.side);
      return answer;
    }
    answer.moment.seconds = *found.seconds;
  }
  const precise::SunMomentOutcome outcome = precise::ComputeSunAtMoment(answer.moment);
  if (!outcome.sun) {
    answer.error = std::string(precise::PreciseErrorText(*outcome.error));
    return answer;
  }
  const precise::SunAtMoment& sun = *outcome.sun;
  answer.sun = sun;
  const precise::SunMomentRequest& m = answer.moment;

  std::vector<std::string>& lines = answer.lines;
  const int clockSeconds = ClockSecondsOf(m.seconds);
  if (q.at) {
    lines.push_back(std::string(*q.at == precise::HorizonCrossing::Rising ? "Восход" : "Заход") +
                    ": центр Солнца на видимом горизонте в " + ClockSecondsText(clockSeconds));
    lines.push_back("Видимый горизонт: истинная высота центра " +
                    DegreesMinutesText(precise::VisibleHorizonAltitude(m.heightOfEye), separator) +
                    ", высота глаза " + NumberText(m.heightOfEye, separator) + " м");
  }
  lines.push_back("Время: " + MomentText(m, sun.utMjd));
  lines.push_back("Истинный пеленг Солнца: " + OneDecimal(sun.bearing, separator) + "° (" +
                  SemicircularText(sun.bearing, separator) + ")");
  lines.push_back("Видимая высота: " + (sun.apparentAltitude
                                            ? DegreesMinutesText(*sun.apparentAltitude, separator)
                                            : std::string("нет, Солнце под горизонтом")));
  lines.push_back("Истинная высота: " + DegreesMinutesText(sun.trueAltitude, separator));
  lines.push_back("Склонение: " + DeclinationText(sun.declination, separator));
  lines.push_back("Гринвичский часовой угол: " + HourAngleText(sun.greenwichHourAngle, separator));
  lines.push_back("Местный часовой угол: " + HourAngleText(sun.localHourAngle, separator));
  lines.push_back("Уравнение времени: " + EquationOfTimeText(sun.equationOfTime));
  lines.push_back("Полудиаметр: " + OneDecimal(sun.semiDiameter, separator) + "′");
  if (q.compass) {
    const CompassError c = CompassErrorOf(sun.bearing, *q.compass, q.variation);
    answer.compass = c;
    lines.push_back("Пеленг по компасу: " + OneDecimal(c.compassBearing, separator) + "°");
    answer.compassLine = "Поправка компаса ΔK = " + CorrectionText(c.error, separator);
    lines.push_back(answer.compassLine);
    if (c.variation && c.deviation) {
      lines.push_back("Магнитное склонение d = " + CorrectionText(*c.variation, separator));
      lines.push_back("Девиация δ = " + CorrectionText(*c.deviation, separator));
    }
  }
  if (sun.outsideEphemeris) lines.push_back(std::string(OutsideEphemerisLine));
  return answer;
}

SunAnswer AnswerSunPanel(const ObserverInput& input, std::string_view timeText,
                         std::string_view compassText, std::string_view variationText,
                         char separator) {
  SunQuestion question;
  question.moment = {.year = static_cast<int>(input.year),
                     .month = input.month,
                     .day = input.day,
                     .seconds = 0,
                     .latitude = input.latitude,
                     .longitude = input.longitude,
                     .clockOffset = input.clockOffset,
                     .heightOfEye = 0};
  const auto refused = [](std::string message) {
    SunAnswer answer;
    answer.error = std::move(message);
    return answer;
  };
  const Reading time = ReadClockTime(timeText);
  if (!time.value)
    return refused(std::string(precise::PreciseErrorText(precise::PreciseError::BadTime)));
  question.moment.seconds = *time.value;
  if (!compassText.empty()) {
    const Reading compass = ReadCompassBearing(compassText);
    if (!compass.value) return refused(std::string(BadCompassText));
    question.compass = compass.value;
  }
  if (!variationText.empty()) {
    const Reading variation = ReadVariation(variationText);
    if (!variation.value) return refused(std::string(BadVariationText));
    question.variation = variation.value;
  }
  return AnswerSun(question, separator);
}

int ClockSecondsOf(double seconds) {
  const precise::TimeOfDay clock = precise::TimeOfDayOf(seconds);
  return (clock.hour * MinutesPerHour + clock.minute) * SecondsPerMinute + clock.second;
}

std::string MomentText(const precise::SunMomentRequest& m, double utMjd) {
  const CalendarDate clockDate{static_cast<double>(m.day), static_cast<double>(m.month),
                               static_cast<double>(m.year)};
  return PaddedDateText(clockDate) + " " + ClockSecondsText(ClockSecondsOf(m.seconds)) + " (" +
         OffsetText(m.clockOffset) + "), всемирное " + MjdText(utMjd);
}

std::string OneDecimalText(double value, char separator) { return OneDecimal(value, separator); }

}  // namespace ortivo
