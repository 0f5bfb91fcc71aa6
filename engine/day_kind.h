// Declination at rising, azimuth of rising and the twilight kinds of day.
#pragma once

#include "engine/events.h"

namespace ortivo {

// Completes an ordinary day (and, for the report, a polar one) with the declination at rising, the
// culmination altitude, the azimuth of rising and the twilight kind. declinationToday and
// declinationTomorrow are the series declinations at 0 h Greenwich time of the date and the next
// day.
void ClassifyDay(const ObserverInput& input, double declinationToday, double declinationTomorrow,
                 DayEvents& events, const DayRules& rules = SingleDayRules);

// Azimuth of rising in degrees (0..180, 2 decimals): the first angle of the 0.001-degree grid from
// -180 whose cosine reaches sin(declination) / cos(latitude), found next to the arc cosine.
// Where that value is above 1 the Sun grazes the northern horizon: 0; below -1 the grid gives 180.
double RisingAzimuth(double declination, double latitude);

// The same result by the literal scan of up to 360,000 cosines; the reference of the fast search.
double RisingAzimuthByScan(double declination, double latitude);

// The whole day: ComputeDayEvents, then ClassifyDay where it applies.
DayEvents ComputeDay(const ObserverInput& input, const DayNumbers& numbers,
                     const DayRules& rules = SingleDayRules);

}  // namespace ortivo
