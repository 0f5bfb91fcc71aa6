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
  moved.clockChange = time.clockChange;
  moved.reading = time.reading;
  return moved;
}

void MoveTwilight(Twilight& twilight, int minutes) {
  twilight.begin = Moved(twilight.begin, minutes);
  twilight.end = Moved(twilight.end, minutes);
}

ClockTime OnInstantClock(const ClockTime& time, const InstantClockAt& clockAt) {
  const InstantClock clock = clockAt(DayClockMinutes(time));
  ClockTime moved = clock.change == 0 ? time : Moved(time, clock.change);
  moved.clockChange = static_cast<std::int16_t>(time.clockChange + clock.change);
  moved.reading = clock.reading;
  return moved;
}

void TwilightOnInstantClocks(Twilight& twilight, const InstantClockAt& clockAt) {
  twilight.begin = OnInstantClock(twilight.begin, clockAt);
  twilight.end = OnInstantClock(twilight.end, clockAt);
}

}  // namespace

double DayClockMinutes(const ClockTime& time) {
  return time.hours() * MinutesPerHour + time.dayOffset() * MinutesPerDay - time.clockChange;
}

DayEvents OnInstantClocks(const DayEvents& events, const InstantClockAt& clockAt) {
  if (!clockAt) return events;
  DayEvents moved = events;
  moved.rise = OnInstantClock(events.rise, clockAt);
  moved.set = OnInstantClock(events.set, clockAt);
  moved.transit = OnInstantClock(events.transit, clockAt);
  TwilightOnInstantClocks(moved.civil, clockAt);
  TwilightOnInstantClocks(moved.nautical, clockAt);
  TwilightOnInstantClocks(moved.astronomical, clockAt);
  return moved;
}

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
