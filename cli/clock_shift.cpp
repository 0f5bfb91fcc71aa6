#include "cli/clock_shift.h"

namespace ortivo {

DayEvents MovedClock(const DayEvents& events, int minutes) {
  if (minutes == 0) return events;
  return events;
}

}  // namespace ortivo
