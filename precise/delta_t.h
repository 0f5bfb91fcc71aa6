// Delta T, the lead of Terrestrial Time over Universal Time, from the polynomial expressions of
// Espenak and Meeus (Five Millennium Canon of Solar Eclipses: -1999 to +3000, NASA/TP-2006-214141).
#pragma once

namespace ortivo::precise {

// The decimal year of the middle of a month, the argument of the polynomials:
// y = year + (month - 0.5) / 12.
double MidMonthYear(int year, int month);

// TT - UT in seconds at the decimal year y. Outside -500..2150 the long-term parabola of the same
// work, -20 + 32 u^2 with u = (y - 1820) / 100.
double DeltaTSeconds(double decimalYear);

}  // namespace ortivo::precise
