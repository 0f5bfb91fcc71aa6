#include "engine/events.h"

#include <cmath>
#include <initializer_list>

#include "engine/arithmetic.h"
#include "engine/solar.h"
#include "engine/units.h"

namespace ortivo {

double ClockTime::hours() const { return hour + minute / MinutesPerHour; }

namespace {

constexpr double Noon = 12;
// Approximate local times of rising and setting that the Almanac sun is evaluated at.
constexpr double MorningHour = 6;
constexpr double EveningHour = 18;
// Local mean time from hour angle, right ascension and the sidereal term: step 8 of the
// sunrise/sunset algorithm of the Almanac for Computers, T = H + RA - 0.06571 t - 6.622.
constexpr double SiderealRatePerDay = 0.06571;  // hours per day
constexpr double SiderealOffset = 6.622;        // hours

// Step 7a of the Almanac: cos H = (cos zenith - sin dec sin lat) / (cos dec cos lat), where the
// cosine of the zenith distance is minus the sine of the depression.
double HourAngleCosine(double depressionSine, const AlmanacSun& sun, double latitude) {
  return (-depressionSine - std::sin(latitude * Rad) * sun.sinDeclination) /
         (std::cos(latitude * Rad) * sun.cosDeclination);
}

double LocalMeanTime(double hourAngle, const AlmanacSun& sun, double t) {
  return hourAngle / DegreesPerHour + sun.rightAscension - SiderealRatePerDay * t - SiderealOffset;
}

// The clock hour of an event from its hour angle alone, without the equation of time: taking the
// exact minutes off and rounding gives the hour of the exact time. An hour angle counts from the
// noon of the date, so an hour of 24 or more is the day after, shown as 24 hours less.
ClockTime ClockOfHourAngle(double hourAngle, const ObserverInput& input, double minute) {
  ClockTime time{RoundHalfEven(Noon + (hourAngle / DegreesPerHour - input.longitudeHours) +
                               input.clockOffset - minute / MinutesPerHour),
                 minute, EventDay::TheDay};
  if (time.hour >= HoursPerDay) {
    time.hour -= HoursPerDay;
    time.day = EventDay::DayAfter;
  }
  return time;
}

EventDay DayBefore(EventDay day) { return static_cast<EventDay>(static_cast<int>(day) - 1); }
EventDay DayAfter(EventDay day) { return static_cast<EventDay>(static_cast<int>(day) + 1); }

// Splits decimal clock hours of a day into hour and minute; a minute of 60 carries into the hour.
// A carry that reaches 24 h is midnight, 0 h of the day after.
ClockTime SplitClockTime(double hours, EventDay day) {
  ClockTime time{Floor(hours), RoundHalfEven((hours - Floor(hours)) * MinutesPerHour), day};
  if (time.minute == MinutesPerHour) {
    time.minute = 0;
    time.hour += 1;
    if (time.hour >= HoursPerDay) {
      time.hour -= HoursPerDay;
      time.day = DayAfter(time.day);
    }
  }
  return time;
}

// Twilight times are shown on the clock of the date: a begin before midnight as the evening before,
// an end after midnight as the morning after, and likewise the times that an absent limit's
// negative minutes push past either midnight. hours count on the clock of the day given.
ClockTime TwilightTime(double hours, EventDay day) {
  if (hours < 0) {
    hours += HoursPerDay;
    day = DayBefore(day);
  }
  if (hours >= HoursPerDay) {
    hours -= HoursPerDay;
    day = DayAfter(day);
  }
  return SplitClockTime(hours, day);
}

// The morning begin and evening end of one twilight, its minutes taken from the rising and added to
// the setting. The limit is not reached, and the twilight lasts all night, when its minutes are
// not above 0.
void SetTwilightTimes(const ClockTime& rise, const ClockTime& set, Twilight& twilight) {
  const double minutes = twilight.minutesAfterSetting;
  twilight.begin = TwilightTime(rise.hours() - minutes / MinutesPerHour, rise.day);
  twilight.end = TwilightTime(set.hours() + minutes / MinutesPerHour, set.day);
  twilight.allNight = !(minutes > 0);
}

double WholeMinutesBetween(double laterHourAngle, double earlierHourAngle) {
  return RoundHalfEven((laterHourAngle - earlierHourAngle) / DegreesPerHour * MinutesPerHour);
}

// A cosine above 1 means the Sun never climbs to the altitude, below -1 that it never sinks to it.
std::optional<DayKind> PolarKindOf(double hourAngleCosine) {
  if (hourAngleCosine > 1) return DayKind::PolarNight;
  if (hourAngleCosine < -1) return DayKind::PolarDay;
  return std::nullopt;
}

}  // namespace

double ArcCosDegrees(double x) {
  if (!(x > -1 && x < 1)) return 0;
  return (std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0)) / Rad;
}

std::optional<double> CivilDepressionSine(std::int16_t altitude) {
  for (const CivilTwilightLimit& limit : CivilTwilightLimits) {
    if (limit.altitude == altitude) return limit.depressionSine;
  }
  return std::nullopt;
}

DayEvents ComputeDayEvents(const ObserverInput& input, const DayNumbers& numbers,
                           const DayRules& rules) {
  DayEvents ev;
  const double phi = input.latitude;
  const double lambdaHours = input.longitudeHours;
  const double n = numbers.dayOfYear;

  const double tR = n + (MorningHour - lambdaHours) / HoursPerDay;
  const AlmanacSun rising = ComputeAlmanacSun(tR);
  const double cR = HourAngleCosine(RisingDepressionSine, rising, phi);

  const double tS = n + (EveningHour - lambdaHours) / HoursPerDay;
  const AlmanacSun setting = ComputeAlmanacSun(tS);
  const double cS = HourAngleCosine(rules.settingDepressionSine, setting, phi);

  // The kind is decided on both sides: near the polar circle the evening sun can stay above the
  // setting altitude while the morning one still crosses the rising altitude.
  if (const auto kind = PolarKindOf(cR)) {
    ev.kind = *kind;
  } else if (const auto kind = PolarKindOf(cS)) {
    ev.kind = *kind;
  }
  if (ev.kind != DayKind::Ordinary && !rules.polarDaysComputedThrough) return ev;

  // Rising. Its hour angle lies between 180 and 360 degrees past the noon of the date, so its
  // clock hour is a day ahead: one that stays below 24 is the evening before.
  const double hR = FullCircle - ArcCosDegrees(cR);
  const double tRise = LocalMeanTime(hR, rising, tR);
  double uR = tRise - lambdaHours;
  if (uR >= HoursPerDay) uR -= HoursPerDay;
  if (uR < 0) uR += HoursPerDay;
  double riseMinute = RoundHalfEven((uR - Trunc(uR)) * MinutesPerHour);
  if (riseMinute == MinutesPerHour) riseMinute = 0;
  ev.rise = ClockOfHourAngle(hR, input, riseMinute);
  ev.rise.day = DayBefore(ev.rise.day);

  // Setting and the twilight limits, all from the evening sun.
  const double hS = ArcCosDegrees(cS);
  // Another altitude has no civil limit: its hour angle is 0, as for a limit never reached.
  const double civilSine = CivilDepressionSine(input.twilightAltitude).value_or(std::nan(""));
  const double hC = ArcCosDegrees(HourAngleCosine(civilSine, setting, phi));
  const double hN = ArcCosDegrees(HourAngleCosine(NauticalDepressionSine, setting, phi));
  const double hA = ArcCosDegrees(HourAngleCosine(AstronomicalDepressionSine, setting, phi));
  ev.civil.minutesAfterSetting = WholeMinutesBetween(hC, hS);
  ev.nautical.minutesAfterSetting = WholeMinutesBetween(hN, hS);
  ev.astronomical.minutesAfterSetting = WholeMinutesBetween(hA, hS);

  ev.nautical.length = ev.nautical.minutesAfterSetting - ev.civil.minutesAfterSetting;
  ev.astronomical.length = ev.astronomical.minutesAfterSetting - ev.nautical.minutesAfterSetting;
  ev.civil.length = ev.civil.minutesAfterSetting;
  if (ev.civil.length < 0) ev.civil.length = 0;
  if (ev.nautical.length < 0) ev.nautical.length = 0;
  if (rules.astronomicalLengthClamped && ev.astronomical.length < 0) ev.astronomical.length = 0;

  const double uS = LocalMeanTime(hS, setting, tS) - lambdaHours;
  const double setMinute =
      std::fmod(RoundHalfEven((uS - Trunc(uS)) * MinutesPerHour + MinutesPerHour), MinutesPerHour);
  ev.set = ClockOfHourAngle(hS, input, setMinute);

  // Length of the day; a setting after midnight belongs to the next day.
  double lengthHours = ev.set.hour - ev.rise.hour;
  double lengthMinutes = ev.set.minute - ev.rise.minute;
  if (ev.rise.minute > ev.set.minute) {
    lengthMinutes += MinutesPerHour;
    lengthHours -= 1;
  }
  if (lengthHours < 0) lengthHours += HoursPerDay;
  ev.dayLength.hours = static_cast<std::int16_t>(lengthHours);
  ev.dayLength.minutes = static_cast<std::int16_t>(lengthMinutes);

  // Upper transit as rising plus the semi-arc of setting. A carry of the minutes that reaches 24 h
  // is reduced like the hour itself, into the day after.
  const double semiArc = hS / DegreesPerHour;
  ev.transit = ev.rise;
  ev.transit.hour = Trunc(semiArc) + ev.rise.hour;
  ev.transit.minute = RoundHalfEven((semiArc - Trunc(semiArc)) * MinutesPerHour + ev.rise.minute);
  if (ev.transit.minute >= MinutesPerHour) {
    ev.transit.minute -= MinutesPerHour;
    ev.transit.hour += 1;
  }
  if (ev.transit.hour >= HoursPerDay) {
    ev.transit.hour -= HoursPerDay;
    ev.transit.day = DayAfter(ev.transit.day);
  }

  // Twilight clock times, mirrored from the evening to the morning.
  for (Twilight* twilight : {&ev.civil, &ev.nautical, &ev.astronomical}) {
    SetTwilightTimes(ev.rise, ev.set, *twilight);
  }
  return ev;
}

}  // namespace ortivo
