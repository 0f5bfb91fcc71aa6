#include "engine/solar.h"

#include <cmath>

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

namespace {

// The solar series of the MiniSun routine of Montenbruck and Pfleger (Astronomy on the Personal
// Computer), in revolutions and arc seconds, for the declination alone. It keeps the mean anomaly
// unreduced (the sines need no reduction) and takes 0.397778 for the sine of the obliquity.
constexpr double SeriesMeanAnomalyAtEpoch = 0.993133;  // revolutions
constexpr double SeriesMeanAnomalyRate = 99.997361;    // revolutions per Julian century
constexpr double SeriesCentreFirstTerm = 6893;         // arc seconds
constexpr double SeriesCentreSecondTerm = 72;          // arc seconds
constexpr double SeriesLongitudeAtEpoch = 0.7859453;   // revolutions
constexpr double SeriesLongitudeRate = 6191.2;         // arc seconds per Julian century
constexpr double ArcSecondsPerRevolution = 1296000;
constexpr double SeriesSineObliquity = 0.397778;

// The Sun of the sunrise/sunset algorithm of the Almanac for Computers (Nautical Almanac Office,
// U.S. Naval Observatory, 1990), steps 3 to 6, with the mean anomaly rate to 8 digits where the
// published text has 0.9856.
constexpr double AlmanacMeanAnomalyRate = 0.98564734;   // degrees per day
constexpr double AlmanacMeanAnomalyOffset = 3.289;      // degrees
constexpr double AlmanacCentreFirstTerm = 1.916;        // degrees
constexpr double AlmanacCentreSecondTerm = 0.02;        // degrees
constexpr double AlmanacPerihelionLongitude = 282.634;  // degrees
constexpr double AlmanacCosineObliquity = 0.91764;
constexpr double AlmanacSineObliquity = 0.39782;

// Decimals of the interpolation terms and of the shown declination.
constexpr int InterpolationDecimals = 15;
constexpr int DeclinationDecimals = 2;

}  // namespace

double SolarDeclination(double centuries) {
  const double twoPi = 2 * Pi;
  const double ma = (SeriesMeanAnomalyAtEpoch + SeriesMeanAnomalyRate * centuries) * twoPi;
  const double dl =
      SeriesCentreFirstTerm * std::sin(ma) + SeriesCentreSecondTerm * std::sin(2 * ma);
  const double l = (ma / twoPi + SeriesLongitudeAtEpoch +
                    (SeriesLongitudeRate * centuries + dl) / ArcSecondsPerRevolution) *
                   twoPi;
  const double z = SeriesSineObliquity * std::sin(l);
  const double rho = std::sqrt(1 - z * z);
  return (FullCircle / twoPi) * std::atan(z / rho);
}

double DeclinationAtHour(double declinationToday, double declinationTomorrow, double hours) {
  const double rate = (declinationTomorrow - declinationToday) / HoursPerDay;
  const double base = RoundToDecimals(declinationToday, InterpolationDecimals);
  const double step = RoundToDecimals(hours * rate, InterpolationDecimals);
  return RoundToDecimals(base + step, DeclinationDecimals);
}

double DeclinationAtHourOfRoundedValues(double declinationToday, double declinationTomorrow,
                                        double hours) {
  const double today = RoundToDecimals(declinationToday, DeclinationDecimals);
  const double tomorrow = RoundToDecimals(declinationTomorrow, DeclinationDecimals);
  const double rate = (tomorrow - today) / HoursPerDay;
  return RoundToDecimals(today + rate * hours, DeclinationDecimals);
}

AlmanacSun ComputeAlmanacSun(double t) {
  AlmanacSun sun;
  const double m = AlmanacMeanAnomalyRate * t - AlmanacMeanAnomalyOffset;

  double l = m + AlmanacCentreFirstTerm * std::sin(m * Rad) +
             AlmanacCentreSecondTerm * std::sin(2 * m * Rad) + AlmanacPerihelionLongitude;
  if (l >= FullCircle) l -= FullCircle;
  if (l < 0) l += FullCircle;

  double ra = std::atan(AlmanacCosineObliquity * std::tan(l * Rad)) / Rad;
  if (ra >= FullCircle) ra -= FullCircle;
  if (ra < 0) ra += FullCircle;

  // Put the right ascension into the quadrant of the longitude.
  const double lQuadrant = Trunc(l / QuarterCircle) * QuarterCircle;
  const double raQuadrant = Trunc(ra / QuarterCircle) * QuarterCircle;
  ra = ra + (lQuadrant - raQuadrant);

  ra = ra / DegreesPerHour;
  if (ra < 0) ra += HoursPerDay;

  sun.meanAnomaly = m;
  sun.trueLongitude = l;
  sun.rightAscension = ra;
  sun.sinDeclination = AlmanacSineObliquity * std::sin(l * Rad);
  sun.cosDeclination = std::cos(
      std::atan(sun.sinDeclination / std::sqrt(1 - sun.sinDeclination * sun.sinDeclination)));
  return sun;
}

}  // namespace ortivo
