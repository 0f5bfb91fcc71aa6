// A hand-made day for the tests of the faces that write it: every value chosen, none computed.
#pragma once

#include "engine/calendar.h"
#include "engine/events.h"

namespace ortivo::test {

// An ordinary day with distinct values in every field, minutes on both sides of the padding; its
// twilights' minutes after the setting are left at 0.
inline DayEvents OrdinaryDay() {
  DayEvents e;
  e.kind = DayKind::Ordinary;
  e.rise.hour = 8, e.rise.minute = 5;
  e.set.hour = 15, e.set.minute = 56;
  e.dayLength.hours = 7, e.dayLength.minutes = 0;
  e.transit.hour = 12, e.transit.minute = 9;
  e.civil.length = 47, e.nautical.length = 48, e.astronomical.length = 46;
  e.civil.begin.hour = 8, e.civil.begin.minute = 10;
  e.civil.end.hour = 16, e.civil.end.minute = 43;
  e.nautical.begin.hour = 7, e.nautical.begin.minute = 18;
  e.nautical.end.hour = 17, e.nautical.end.minute = 31;
  e.astronomical.begin.hour = 6, e.astronomical.begin.minute = 32;
  e.astronomical.end.hour = 18, e.astronomical.end.minute = 1;
  e.declinationAtRise = -23.28;
  e.declinationKnown = true;
  e.risingAzimuth = 134.61;
  return e;
}

// Its numbers: 15 December 2009.
inline DayNumbers December15() {
  DayNumbers n;
  n.dayOfYear = 349;
  n.julianNoon = 2455181;
  return n;
}

}  // namespace ortivo::test
