// The two low-precision solar models: the solar series for the declination, and the Sun of the
// Almanac for Computers rising-and-setting algorithm.
#pragma once

namespace ortivo {

// The literal values of the models, shorter than full double precision on purpose.
inline constexpr double Pi = 3.14159265358979;
inline constexpr double Rad = 0.017453292519943;  // radians per degree

// Declination in degrees from the solar series, for a time in Julian centuries from 2000 January
// 1.5.
double SolarDeclination(double centuries);

// Declination at a clock time (hours with fraction) of the date, interpolated between the series
// values at 0 h Greenwich time of the date and of the next day; degrees to 2 decimals.
double DeclinationAtHour(double declinationToday, double declinationTomorrow, double hours);

// The same interpolation between the two series values first rounded to 2 decimals, with no
// rounding of the terms, as the year report takes it.
double DeclinationAtHourOfRoundedValues(double declinationToday, double declinationTomorrow,
                                        double hours);

struct AlmanacSun {
  double meanAnomaly = 0;     // degrees, not reduced
  double trueLongitude = 0;   // degrees, 0..360
  double rightAscension = 0;  // hours, 0..24, in the quadrant of the longitude
  double sinDeclination = 0;
  double cosDeclination = 0;
};

// The Sun at an approximate time t (day of the year with fraction).
AlmanacSun ComputeAlmanacSun(double t);

}  // namespace ortivo
