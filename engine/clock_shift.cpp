#include "engine/clock_shift.h"

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

namespace {

// Whole minutes later, on the day they then fall on.
ClockTime Moved(const ClockTime& time, int minutes) {
  const double total =
      time.dayOffset() * MinutesPerDay + time.hour * MinutesPerHour + time.minute + minutes;
  const double days = Floor(total / MinutesPerDay);
  const double ofDay = total - days * MinutesPerDay;
  ClockTime moved;
  moved.hour = Floor(ofDay / MinutesPerHour);
  moved.minute = ofDay - moved.hour * MinutesPerHour;
  moved.day = static_cast<EventDay>(static_cast<int>(days));
  return moved;
}

void MoveTwilight(Twilight& twilight, int minutes) {
  twilight.begin = Moved(twilight.begin, minutes);
  twilight.end = Moved(twilight.end, minutes);
}

}  // namespace

DayEvents MovedClock(const DayEvents& events, int minutes) {
  if (minutes == 0) return events;
  DayEvents moved = events;
  moved.rise = Moved(events.rise, minutes);
  moved.set = Moved(events.set, minutes);
  moved.transit = Moved(events.transit, minutes);
  MoveTwilight(moved.civil, minutes);
  MoveTwilight(moved.nautical, minutes);
  MoveTwilight(moved.astronomical, minutes);
  return moved;
}

}  // namespace ortivo
