// A real offset from UTC (from tzdata, or 0 for UTC) as the zone and summer time the fields hold,
// and the minutes by which the clock times computed there are moved to the real clock.
//
// The fields take a whole zone within 12 hours of Greenwich and within 2 hours of the longitude's
// own zone. An offset they cannot hold (India's +5:30, Nepal's +5:45, Kiribati's +14, a zone far
// from its longitude) is computed at the nearest zone they accept, and every clock time is then
// moved by the rest: the engine's times are the same instants whatever the zone.
#pragma once

namespace ortivo {

struct FieldZone {
  int zone = 0;
  bool summer = false;
  int restMinutes = 0;  // added to every clock time computed at zone + summer
};

// offsetMinutes east of Greenwich; summer: tzdata counts the offset as summer time.
FieldZone FieldZoneOf(int offsetMinutes, bool summer, double longitudeDegrees);

}  // namespace ortivo
