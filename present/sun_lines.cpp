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

constexpr std::string_view BearingLineStart = "Истинный пеленг Солнца: ";
constexpr int ArcMinuteTenths = 10;   // the almanac's 0.1′
constexpr int AirFactorDecimals = 3;  // of the refraction's factor: 0.1′ of a 34′ refraction
constexpr double MjdOfJulianNoon = 2400001;  // the Julian date of the noon of MJD 0's date

// A date and time of a Modified Julian Date, to the second.
std::string MjdText(double mjd) {
  const DateAndSeconds moment = DateAndSecondsOfMjd(mjd);
  return PaddedDateText(moment.date) + " " + ClockSecondsText(moment.seconds);
}

// A value with one decimal always shown: "134,6", "16,0".
std::string OneDecimal(double value, char separator) {
  std::string text = NumberText(RoundToDecimals(value, CompassDecimals), separator);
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

double RoundedBearing(double bearing) {
  const double rounded = RoundToDecimals(bearing, CompassDecimals);
  return rounded >= FullCircle ? rounded - FullCircle : rounded;
}

std::string SemicircularText(double bearing, char separator) {
  const double rounded = RoundedBearing(bearing);
  if (rounded <= HalfCircle) return "N " + OneDecimal(rounded, separator) + "° E";
  return "N " + OneDecimal(FullCircle - rounded, separator) + "° W";
}

std::string PoleSemicircularText(double bearing, double latitude, char separator) {
  if (latitude >= 0) return SemicircularText(bearing, separator);
  const double rounded = RoundedBearing(bearing);
  if (rounded <= HalfCircle) return "S " + OneDecimal(HalfCircle - rounded, separator) + "° E";
  return "S " + OneDecimal(rounded - HalfCircle, separator) + "° W";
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

namespace {

std::optional<std::string> ReadingRefusal(const SunQuestion& q) {
  if (q.compass && !(*q.compass >= 0 && *q.compass <= FullCircle)) {
    return std::string(BadCompassText);
  }
  if (q.variation && !(std::fabs(*q.variation) <= HalfCircle)) {
    return std::string(BadVariationText);
  }
  return std::nullopt;
}

// With at, the moment's seconds of the rising or setting on the visible horizon and the centre's
// true altitude there; the refusal where the date has none.
std::optional<std::string> TakeHorizonMoment(const SunQuestion& q, SunAnswer& answer) {
  const precise::HorizonMoment found = precise::FindHorizonMoment(q.moment, *q.at);
  if (found.error) return std::string(precise::PreciseErrorText(*found.error));
  if (!found.seconds) return HorizonRefusal(*q.at, found.side);
  answer.moment.seconds = *found.seconds;
  answer.visibleHorizon = precise::VisibleHorizonAltitude(q.moment.horizon);
  return std::nullopt;
}

// «Восход: …» and «Видимый горизонт: …»: what moment `at` found.
std::vector<std::string> HorizonLines(precise::HorizonCrossing at, const SunAnswer& a,
                                      char separator) {
  return {std::string(at == precise::HorizonCrossing::Rising ? "Восход" : "Заход") +
              ": центр Солнца на видимом горизонте в " +
              ClockSecondsText(ClockSecondsOf(a.moment.seconds)),
          "Видимый горизонт: истинная высота центра " +
              DegreesMinutesText(*a.visibleHorizon, separator) + ", высота глаза " +
              NumberText(a.moment.horizon.heightOfEye, separator) + " м"};
}

std::string AltitudeOrNo(const std::optional<double>& degrees, char separator) {
  return degrees ? DegreesMinutesText(*degrees, separator) : std::string("нет");
}

// The Sun's almanac of the moment, from its time to its semi-diameter.
std::vector<std::string> MomentLines(const SunQuestion& q, const SunAnswer& a, char separator) {
  const precise::SunMomentRequest& m = a.moment;
  const precise::SunAtMoment& sun = *a.sun;
  const std::string halfCircle = q.halfCircle == BearingHalfCircle::FromElevatedPole
                                     ? PoleSemicircularText(sun.bearing, m.latitude, separator)
                                     : SemicircularText(sun.bearing, separator);
  std::vector<std::string> lines;
  lines.push_back("Время: " + MomentText(m, sun.utMjd));
  lines.push_back(std::string(BearingLineStart) + OneDecimal(sun.bearing, separator) + "° (" +
                  halfCircle + ")");
  lines.push_back("Видимая высота: " + (sun.apparentAltitude
                                            ? DegreesMinutesText(*sun.apparentAltitude, separator)
                                            : std::string("нет, Солнце под горизонтом")));
  if (const double factor = precise::RefractionFactor(m.horizon); factor != 1) {
    lines.push_back("Воздух: " + NumberText(m.horizon.temperature, separator) + " °C, " +
                    NumberText(m.horizon.pressure, separator) + " гПа, рефракция × " +
                    NumberText(RoundToDecimals(factor, AirFactorDecimals), separator));
  }
  if (a.sextant) {
    lines.push_back("Над видимым горизонтом (высота глаза " +
                    NumberText(m.horizon.heightOfEye, separator) + " м): центр " +
                    AltitudeOrNo(a.sextant->centre, separator) + ", нижний край " +
                    AltitudeOrNo(a.sextant->lowerLimb, separator) + ", верхний край " +
                    AltitudeOrNo(a.sextant->upperLimb, separator));
  }
  lines.push_back("Истинная высота: " + DegreesMinutesText(sun.trueAltitude, separator));
  lines.push_back("Склонение: " + DeclinationText(sun.declination, separator));
  lines.push_back("Гринвичский часовой угол: " + HourAngleText(sun.greenwichHourAngle, separator));
  lines.push_back("Местный часовой угол: " + HourAngleText(sun.localHourAngle, separator));
  lines.push_back("Уравнение времени: " + EquationOfTimeText(sun.equationOfTime));
  lines.push_back("Полудиаметр: " + OneDecimal(sun.semiDiameter, separator) + "′");
  return lines;
}

// The compass check's lines; the answer takes its compass error.
std::vector<std::string> CompassLines(const SunQuestion& q, SunAnswer& answer, char separator) {
  const CompassError c = CompassErrorOf(answer.sun->bearing, *q.compass, q.variation);
  answer.compass = c;
  answer.compassLine = "Поправка компаса ΔK = " + CorrectionText(c.error, separator);
  std::vector<std::string> lines{
      "Пеленг по компасу: " + OneDecimal(c.compassBearing, separator) + "°", answer.compassLine};
  if (c.variation && c.deviation) {
    lines.push_back("Магнитное склонение d = " + CorrectionText(*c.variation, separator));
    lines.push_back("Девиация δ = " + CorrectionText(*c.deviation, separator));
  }
  return lines;
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

SunAnswer AnswerSun(const SunQuestion& q, char separator) {
  SunAnswer answer;
  answer.moment = q.moment;
  const auto refused = [&](std::string message) {
    answer.error = std::move(message);
    return answer;
  };
  if (const auto refusal = ReadingRefusal(q)) return refused(*refusal);
  if (q.at) {
    if (const auto refusal = TakeHorizonMoment(q, answer)) return refused(*refusal);
  }
  const precise::SunMomentOutcome outcome = precise::ComputeSunAtMoment(answer.moment);
  if (!outcome.sun) return refused(std::string(precise::PreciseErrorText(*outcome.error)));
  answer.sun = outcome.sun;
  if (q.sextant && !q.at) {
    answer.sextant = precise::AltitudesAboveVisibleHorizon(*answer.sun, answer.moment.horizon);
  }

  if (q.at) Append(answer.lines, HorizonLines(*q.at, answer, separator));
  Append(answer.lines, MomentLines(q, answer, separator));
  if (q.compass) Append(answer.lines, CompassLines(q, answer, separator));
  if (answer.sun->outsideEphemeris) answer.lines.push_back(std::string(OutsideEphemerisLine));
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
                     .horizon = {}};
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

SunAnswer AnswerSunPanelOfFields(const FieldTexts& fields, std::string_view time,
                                 std::string_view compass, std::string_view variation,
                                 char separator) {
  const ObserverReading reading = ReadObserverInput(fields);
  if (!reading.input) {
    SunAnswer answer;
    answer.error = std::string(InputErrorText(*reading.error));
    return answer;
  }
  return AnswerSunPanel(*reading.input, time, compass, variation, separator);
}

std::string SpokenSunAnswer(const SunAnswer& answer) {
  if (answer.error) return *answer.error;
  if (!answer.compassLine.empty()) return answer.compassLine;
  for (const std::string& line : answer.lines) {
    if (line.starts_with(BearingLineStart)) return line;
  }
  return answer.lines.empty() ? std::string() : answer.lines.front();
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
