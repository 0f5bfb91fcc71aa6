// Observer inputs built the way the field reading builds them: degrees plus minutes / 60.
#pragma once

#include <cstdint>

#include "engine/calendar.h"
#include "engine/observer.h"

namespace ortivo::test {

struct Place {
  double latDegrees, latMinutes;
  char latName;  // 'N' or 'S'
  double lonDegrees, lonMinutes;
  char lonName;  // 'E' or 'W'
  std::int16_t zone, summerTime;
  std::int16_t twilightAltitude = -6;
};

inline ObserverInput MakeInput(const Place& p, std::int16_t day, std::int16_t month, double year) {
  ObserverInput in;
  in.day = day;
  in.month = month;
  in.year = year;
  in.latitude = p.latDegrees + p.latMinutes / 60;
  if (p.latName == 'S') in.latitude = -in.latitude;
  in.longitude = p.lonDegrees + p.lonMinutes / 60;
  if (p.lonName == 'W') in.longitude = -in.longitude;
  in.longitudeHours = in.longitude / 15;
  in.zone = p.zone;
  in.summerTime = p.summerTime;
  in.clockOffset = static_cast<std::int16_t>(p.zone + p.summerTime);
  in.twilightAltitude = p.twilightAltitude;
  return in;
}

inline const Place Moscow{55, 45, 'N', 37, 37, 'E', 3, 0};
inline const Place MoscowSummer{55, 45, 'N', 37, 37, 'E', 3, 1};
inline const Place SaintPetersburgSummer{59, 56, 'N', 30, 18, 'E', 3, 1};
inline const Place SydneySummer{33, 52, 'S', 151, 12, 'E', 10, 1, -7};
inline const Place Murmansk{68, 58, 'N', 33, 5, 'E', 3, 0};
inline const Place NullIsland{0, 0, 'N', 0, 0, 'E', 0, 0};

}  // namespace ortivo::test
