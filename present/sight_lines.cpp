#include "present/sight_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/arithmetic.h"
#include "engine/units.h"
#include "present/moment_text.h"
#include "present/precise_lines.h"
#include "present/sun_lines.h"

namespace ortivo {

namespace {

constexpr int Tenths = 1;  // of an arc minute, of a mile, of a degree: the workbook's
constexpr double LowestApparentAltitude = -1;  // degrees: below it Bennett's formula fails
constexpr double LowestComputedAltitude = -1;  // degrees: the Sun is then below the horizon
constexpr double HalfCircle = FullCircle / 2.0;

void Refused(SightAnswer& answer, std::string message) { answer.error = std::move(message); }

// A correction as it is added, in arc minutes to 0.1′: "+16,3′", "-6,1′", "0,0′".
std::string CorrectionMinutes(double minutes, char separator) {
  const double rounded = RoundToDecimals(minutes, Tenths);
  const std::string sign = rounded > 0 ? "+" : rounded < 0 ? "-" : "";
  return sign + OneDecimalText(std::fabs(rounded), separator) + "′";
}

std::string LatitudeText(double degrees, char separator) {
  return DeclinationText(degrees, separator);
}

std::string LongitudeText(double degrees, char separator) {
  return DegreesMinutesText(std::fabs(degrees), separator) + (degrees < 0 ? " W" : " E");
}

std::string PointText(const precise::ChartPoint& p, char separator) {
  return LatitudeText(p.latitude, separator) + ", " + LongitudeText(p.longitude, separator);
}

std::string MilesText(double miles, char separator) {
  return OneDecimalText(miles, separator) + " мили";
}

std::string_view LimbWord(precise::Limb limb) {
  return SightLimbChoices[static_cast<std::size_t>(limb)].second;
}

std::string InterceptText(double miles, char separator) {
  const double rounded = RoundToDecimals(miles, Tenths);
  return MilesText(std::fabs(rounded), separator) + (rounded >= 0 ? " к Солнцу" : " от Солнца");
}

// The air's factor to three decimals, all shown: "1,000", "0,962".
std::string FactorText(double factor, char separator) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", factor);
  std::string shown = text;
  for (char& c : shown) {
    if (c == '.') c = separator;
  }
  return shown;
}

// The air of the refraction: "по Беннету 4,2′ × 1,02 при 25 °C и 1000 гПа".
std::string RefractionLine(const precise::AltitudeCorrections& c,
                           const precise::ObserverHorizon& air, char separator) {
  return "Рефракция R: " + CorrectionMinutes(c.refraction, separator) + " (по Беннету " +
         OneDecimalText(c.standardRefraction, separator) + "′ × " +
         FactorText(c.refractionFactor, separator) + " при " +
         NumberText(air.temperature, separator) + " °C и " + NumberText(air.pressure, separator) +
         " гПа)";
}

void AddCorrectionLines(std::vector<std::string>& lines, const ReducedSight& s, char separator) {
  const precise::AltitudeCorrections& c = s.corrections;
  const SightObservation& o = s.observation;
  lines.push_back("Высота по секстану Hs: " + DegreesMinutesText(c.sextantAltitude, separator) +
                  " (" + std::string(LimbWord(o.limb)) + ")");
  lines.push_back("Поправка индекса i: " + CorrectionMinutes(c.indexCorrection, separator));
  lines.push_back("Наклонение горизонта d: " + CorrectionMinutes(c.dip, separator) +
                  " (высота глаза " + NumberText(o.horizon.heightOfEye, separator) + " м)");
  lines.push_back("Видимая высота Ha: " + DegreesMinutesText(c.apparentAltitude, separator));
  lines.push_back(RefractionLine(c, o.horizon, separator));
  lines.push_back("Полудиаметр SD: " + CorrectionMinutes(c.semiDiameter, separator));
  lines.push_back("Параллакс p: " + CorrectionMinutes(c.parallax, separator) + " (горизонтальный " +
                  OneDecimalText(c.horizontalParallax, separator) + "′)");
  lines.push_back("Наблюденная высота Ho: " + DegreesMinutesText(c.observedAltitude, separator));
}

void AddLineLines(std::vector<std::string>& lines, const ReducedSight& s, char separator) {
  lines.push_back("Счислимая высота Hc: " + DegreesMinutesText(s.computed.altitude, separator) +
                  " (из " + PointText(s.line.from, separator) + ")");
  lines.push_back("Азимут Солнца Zn: " + OneDecimalText(s.computed.azimuth, separator) + "°");
  lines.push_back("Перенос n = Ho − Hc: " + InterceptText(s.line.intercept, separator));
  lines.push_back("Определяющая точка: " + PointText(s.line.point, separator));
  lines.push_back("Линия положения: " + OneDecimalText(s.line.direction, separator) + "° — " +
                  OneDecimalText(s.line.direction + HalfCircle, separator) + "°");
}

precise::SunMomentRequest MomentOf(const SightObservation& o, const precise::ChartPoint& at) {
  return {.year = o.year,
          .month = o.month,
          .day = o.day,
          .seconds = o.seconds.value_or(0),
          .latitude = at.latitude,
          .longitude = at.longitude,
          .clockOffset = o.clockOffset,
          .horizon = o.horizon};
}

// The Sun of one sight and its corrections, or why there is none.
std::optional<ReducedSight> SunOfSight(const SightObservation& o, const precise::ChartPoint& at,
                                       SightAnswer& answer) {
  ReducedSight s;
  s.observation = o;
  if (!(o.sextantAltitude >= 0 && o.sextantAltitude <= QuarterCircle)) {
    Refused(answer, std::string(BadAltitudeText));
    return std::nullopt;
  }
  if (!(std::fabs(o.indexCorrection) <= HighestIndexCorrection)) {
    Refused(answer, std::string(BadIndexText));
    return std::nullopt;
  }
  if (!(o.horizon.temperature >= LowestAirTemperature &&
        o.horizon.temperature <= HighestAirTemperature)) {
    Refused(answer, std::string(BadTemperatureText));
    return std::nullopt;
  }
  if (!(o.horizon.pressure >= LowestAirPressure && o.horizon.pressure <= HighestAirPressure)) {
    Refused(answer, std::string(BadPressureText));
    return std::nullopt;
  }
  const precise::SunMomentOutcome outcome = precise::ComputeSunAtMoment(MomentOf(o, at));
  if (!outcome.sun) {
    Refused(answer, std::string(precise::PreciseErrorText(*outcome.error)));
    return std::nullopt;
  }
  s.sun = *outcome.sun;
  s.corrections = precise::CorrectSextantAltitude(o.sextantAltitude, o.indexCorrection, o.limb,
                                                  o.horizon, s.sun.semiDiameter, s.sun.distance);
  if (s.corrections.apparentAltitude < LowestApparentAltitude) {
    Refused(answer,
            "Видимая высота Ha ниже горизонта: проверьте высоту по секстану и высоту глаза!");
    return std::nullopt;
  }
  return s;
}

void Warn(SightAnswer& answer, std::string text) {
  answer.warnings.push_back("Внимание: " + std::move(text));
}

void AddSightBlock(SightAnswer& answer, const ReducedSight& s, char separator) {
  std::vector<std::string>& lines = answer.lines;
  lines.push_back("Время: " + MomentText(MomentOf(s.observation, s.line.from), s.sun.utMjd));
  lines.push_back("Гринвичский часовой угол: " +
                  HourAngleText(s.sun.greenwichHourAngle, separator));
  lines.push_back("Склонение: " + DeclinationText(s.sun.declination, separator));
  AddCorrectionLines(lines, s, separator);
}

// The low-altitude warning of a sight.
void WarnLow(SightAnswer& answer, const ReducedSight& s, int number) {
  if (s.corrections.observedAltitude >= LowestSureAltitude) return;
  Warn(answer, (number > 0 ? "наблюдение " + std::to_string(number) + ": " : std::string()) +
                   "высота Ho ниже 5°, рефракция у горизонта неустойчива: линия ненадежна");
}

void AnswerNoon(SightAnswer& answer, const SightRequest& r, char separator) {
  SightObservation o = r.sights.front();
  const precise::MeridianPassage passage = precise::FindMeridianPassage(MomentOf(o, r.dr));
  if (passage.error) {
    Refused(answer, std::string(precise::PreciseErrorText(*passage.error)));
    return;
  }
  if (!o.seconds) {
    if (!passage.seconds) {
      Refused(answer, "В эту дату Солнце не проходит меридиан на этой долготе: укажите время!");
      return;
    }
    o.seconds = passage.seconds;
  }
  std::optional<ReducedSight> s = SunOfSight(o, r.dr, answer);
  if (!s) return;
  s->computed = precise::ComputeAltitude(r.dr.latitude, r.dr.longitude, s->sun.greenwichHourAngle,
                                         s->sun.declination);
  NoonSight noon;
  noon.passageSeconds = passage.seconds;
  noon.latitude =
      precise::MeridianLatitude(s->corrections.observedAltitude, s->sun.declination, r.dr.latitude);
  noon.sunSouth = noon.latitude >= s->sun.declination;
  if (!(std::fabs(noon.latitude) <= QuarterCircle)) {
    Refused(answer, "По этой высоте и склонению широты нет: проверьте высоту по секстану!");
    return;
  }
  answer.noon = noon;
  std::vector<std::string>& lines = answer.lines;
  lines.push_back("Полуденная высота: счислимое место " + PointText(r.dr, separator));
  lines.push_back("Кульминация Солнца на долготе места: " +
                  (passage.seconds ? ClockSecondsText(ClockSecondsOf(*passage.seconds)) + " (" +
                                         OffsetText(o.clockOffset) + ")"
                                   : std::string("не в эту дату")));
  s->line.from = r.dr;
  AddSightBlock(answer, *s, separator);
  lines.push_back("Зенитное расстояние z = 90° − Ho: " +
                  DegreesMinutesText(QuarterCircle - s->corrections.observedAltitude, separator) +
                  (noon.sunSouth ? " (Солнце к S)" : " (Солнце к N)"));
  answer.interceptLine = "Широта по полуденной высоте: " + LatitudeText(noon.latitude, separator);
  lines.push_back(answer.interceptLine);
  const double difference = (noon.latitude - r.dr.latitude) * MinutesPerDegree;
  lines.push_back("От счислимой широты: " +
                  OneDecimalText(std::fabs(RoundToDecimals(difference, Tenths)), separator) +
                  "′ к " + (difference >= 0 ? "N" : "S"));
  if (o.seconds && passage.seconds &&
      std::fabs(*o.seconds - *passage.seconds) > SecondsPerMinute * 10) {
    Warn(answer, "время наблюдения дальше 10 минут от кульминации: высота не меридианная");
  }
  WarnLow(answer, *s, 0);
  answer.sights.push_back(*s);
}

void AnswerLines(SightAnswer& answer, const SightRequest& r, char separator) {
  std::vector<ReducedSight> sights;
  std::vector<precise::SightForFix> forFix;
  for (const SightObservation& o : r.sights) {
    if (!o.seconds) {
      Refused(answer, std::string(precise::PreciseErrorText(precise::PreciseError::BadTime)));
      return;
    }
    std::optional<ReducedSight> s = SunOfSight(o, r.dr, answer);
    if (!s) return;
    forFix.push_back({.observedAltitude = s->corrections.observedAltitude,
                      .greenwichHourAngle = s->sun.greenwichHourAngle,
                      .declination = s->sun.declination,
                      .utMjd = s->sun.utMjd});
    sights.push_back(*s);
  }
  for (std::size_t i = 1; i < forFix.size(); ++i) {
    if (forFix[i].utMjd < forFix[i - 1].utMjd) {
      Refused(answer, "Наблюдения должны идти по порядку времени!");
      return;
    }
  }
  std::vector<precise::PositionLine> lines;
  if (sights.size() > 1) {
    answer.fix = precise::FixOfSights(forFix, r.dr, r.run);
    lines = answer.fix->lines;
  } else {
    lines = precise::LinesFrom(forFix, r.dr, r.run);
  }
  for (std::size_t i = 0; i < sights.size(); ++i) {
    sights[i].line = lines[i];
    sights[i].computed = {.altitude = lines[i].computedAltitude, .azimuth = lines[i].azimuth};
  }
  std::vector<std::string>& out = answer.lines;
  out.push_back((sights.size() > 1 ? "Счислимое место на момент последнего наблюдения: "
                                   : "Счислимое место: ") +
                PointText(r.dr, separator));
  if (sights.size() > 1) {
    out.push_back("Плавание: курс " + OneDecimalText(r.run.course, separator) + "°, скорость " +
                  OneDecimalText(r.run.speed, separator) + " уз");
  }
  for (std::size_t i = 0; i < sights.size(); ++i) {
    if (sights.size() > 1) {
      out.push_back("Наблюдение " + std::to_string(i + 1) + " из " + std::to_string(sights.size()) +
                    ":");
    }
    AddSightBlock(answer, sights[i], separator);
    AddLineLines(out, sights[i], separator);
    WarnLow(answer, sights[i], sights.size() > 1 ? static_cast<int>(i + 1) : 0);
    if (sights.size() == 1 && std::fabs(sights[i].line.intercept) > precise::LongestIntercept) {
      Warn(answer,
           "перенос больше 30 миль: счислимое место далеко, линию лучше рассчитать "
           "заново от определяющей точки");
    }
  }
  answer.interceptLine = "Перенос: " + InterceptText(sights.back().line.intercept, separator);
  if (answer.fix) {
    const precise::SightFix& fix = *answer.fix;
    if (!fix.fix) {
      Refused(answer, "Линии положения почти параллельны: обсервации нет!");
      return;
    }
    if (fix.iterated) {
      Warn(answer, "перенос больше 30 миль: линии рассчитаны заново от первой обсервации");
    }
    if (fix.crossing < precise::SmallestCrossing) {
      Warn(answer, "линии пересекаются под углом " + OneDecimalText(fix.crossing, separator) +
                       "°, меньше 30°: обсервация ненадежна");
    }
    const precise::Bearing from = precise::BearingOf(r.dr, *fix.fix);
    answer.interceptLine = "Обсервованное место: " + PointText(*fix.fix, separator);
    out.push_back(answer.interceptLine);
    out.push_back(
        "От счислимого места: " + MilesText(RoundToDecimals(from.miles, Tenths), separator) +
        ", пеленг " + OneDecimalText(from.bearing, separator) + "°");
    out.push_back("Угол пересечения линий: " + OneDecimalText(fix.crossing, separator) + "°");
    if (sights.size() > 2) {
      out.push_back("Разброс линий: " + MilesText(fix.spread, separator) +
                    " (наибольшее удаление " + MilesText(fix.largestDistance, separator) + ")");
    }
  }
  const bool computedBelow = std::any_of(sights.begin(), sights.end(), [](const ReducedSight& s) {
    return s.computed.altitude < LowestComputedAltitude;
  });
  if (computedBelow) {
    Refused(answer, "Солнце в этот момент под горизонтом счислимого места: такой высоты нет!");
    return;
  }
  answer.sights = std::move(sights);
}

}  // namespace

SightAnswer AnswerSight(const SightRequest& r, char separator) {
  SightAnswer answer;
  if (r.sights.empty()) {
    answer.error = "Нет ни одного наблюдения!";
    return answer;
  }
  if (r.noon && r.sights.size() != 1) {
    answer.error = "Полуденная высота — одно наблюдение!";
    return answer;
  }
  if (!(r.run.speed >= 0 && r.run.speed <= HighestSpeed) ||
      !(r.run.course >= 0 && r.run.course <= FullCircle)) {
    answer.error = "Курс должен быть от 0 до 360°, скорость от 0 до 60 узлов!";
    return answer;
  }
  if (r.noon) {
    AnswerNoon(answer, r, separator);
  } else {
    AnswerLines(answer, r, separator);
  }
  if (answer.error) {
    SightAnswer refused;
    refused.error = answer.error;
    return refused;
  }
  for (const std::string& warning : answer.warnings) answer.lines.push_back(warning);
  return answer;
}

}  // namespace ortivo
