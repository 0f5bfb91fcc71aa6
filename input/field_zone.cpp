#include "input/field_zone.h"

#include <algorithm>
#include <cmath>

#include "engine/units.h"

namespace ortivo {

namespace {

constexpr int MaxClockOffset = 12;          // hours, the validation's limit of zone + summer time
constexpr double MaxZoneFromLongitude = 2;  // hours, the validation's limit

}  // namespace

FieldZone FieldZoneOf(int offsetMinutes, bool summer, double longitudeDegrees) {
  const int summerHours = summer ? 1 : 0;
  const int standard = offsetMinutes - summerHours * MinutesPerHour;
  int zone = static_cast<int>(std::floor((standard + MinutesPerHour / 2.0) / MinutesPerHour));
  const double longitudeZone = longitudeDegrees / DegreesPerHour;
  const int low = std::max(static_cast<int>(std::ceil(longitudeZone - MaxZoneFromLongitude)),
                           -MaxClockOffset - summerHours);
  const int high = std::min(static_cast<int>(std::floor(longitudeZone + MaxZoneFromLongitude)),
                            MaxClockOffset - summerHours);
  zone = std::clamp(zone, low, std::max(low, high));
  return {zone, summer, offsetMinutes - (zone + summerHours) * MinutesPerHour};
}

}  // namespace ortivo
