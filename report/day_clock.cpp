#include "report/day_clock.h"

#include <cmath>
#include <utility>

#include "engine/calendar.h"
#include "engine/units.h"
#include "input/field_zone.h"

namespace ortivo {

ClockPolicy WindowSummerTime(std::string summerTimeText) {
  return {SummerTimeRule::Window, std::move(summerTimeText), {}, false};
}

ClockPolicy FixedSummerTime(std::string summerTimeText) {
  return {SummerTimeRule::Fixed, std::move(summerTimeText), {}, false};
}

ClockPolicy TzdataSummerTime(ZoneRulesAt zone) {
  return {SummerTimeRule::Tzdata, {}, std::move(zone), false};
}

DayClock ClockOfDate(const ClockPolicy& policy, double julianNoon, double longitude, int zone,
                     bool summer) {
  DayClock clock{zone, summer, 0, zone + (summer ? 1.0 : 0.0)};
  if (policy.rule == SummerTimeRule::Tzdata) {
    // The offset of the date's local noon: the clock of the day the events are shown on.
    const std::int64_t noon =
        static_cast<std::int64_t>(julianNoon - UnixEpochJulianNoon) * SecondsPerDay +
        SecondsPerDay / 2;
    const UtcOffset offset = policy.zone(noon - policy.zone(noon).seconds);
    const int minutes =
        static_cast<int>(std::lround(offset.seconds / static_cast<double>(SecondsPerMinute)));
    const FieldZone fields = FieldZoneOf(minutes, offset.summer, longitude);
    clock = {fields.zone, fields.summer, fields.restMinutes,
             minutes / static_cast<double>(MinutesPerHour)};
  }
  if (policy.utc) {
    clock.restMinutes = -(clock.zone + (clock.summer ? 1 : 0)) * MinutesPerHour;
    clock.shownOffset = 0;
  }
  return clock;
}

}  // namespace ortivo
