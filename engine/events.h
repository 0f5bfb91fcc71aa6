// Rising, setting, transit and twilight times after the Almanac for Computers rising-and-setting
// algorithm, with the choices of this program (a rising and a setting altitude of their own, every
// twilight limit taken on the evening side and mirrored to the morning, minutes rounded half to
// even).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/calendar.h"
#include "engine/observer.h"
#include "engine/solar.h"

namespace ortivo {

enum class DayKind {
  Ordinary,
  PolarNight,        // the Sun does not rise
  PolarDay,          // the Sun does not set
  TwilightNight,     // at midnight the Sun is between 6 and 12 degrees below the horizon
  WhiteTwilightDay,  // the centre stays below the horizon at noon, the refracted disc still rises
  WhiteNights,       // civil twilight all night
  TwilightDay,       // the Sun never rises, civil twilight at noon
};

// The day a clock time falls on, counted from the date: its clock is the date's, and an event
// before the date's midnight or after the next one is shown on the day before or the day after.
enum class EventDay : std::int8_t { DayBefore = -1, TheDay = 0, DayAfter = 1 };

// Which of the two readings a time of the hour the clocks show twice (the autumn's change) is.
enum class ClockReading : std::int8_t { Only, Summer, Standard };

// A clock time of the date as the faces show it: whole hours and minutes, and the day it falls on.
struct ClockTime {
  double hour = 0;
  double minute = 0;
  EventDay day = EventDay::TheDay;
  // Under a zone's rules, on a day its clock changes: the minutes by which the clock in force at
  // this instant stands ahead of the day's clock (hour and minute are already on it), and which
  // reading a time the clocks show twice is.
  std::int16_t clockChange = 0;
  ClockReading reading = ClockReading::Only;

  // Hours with fraction on the clock of the day it falls on.
  double hours() const;
  // Days from the date to the day it falls on: -1, 0 or 1 for a zone the field rules accept.
  int dayOffset() const { return static_cast<int>(day); }
};

// One twilight: from its limit in the morning (begin) to its limit in the evening (end).
struct Twilight {
  ClockTime begin;
  ClockTime end;
  double minutesAfterSetting = 0;  // whole minutes from the setting to the end; <= 0: not reached
  // Minutes from the end of the brighter twilight (for civil twilight, the setting) to this one's
  // end; a negative length is 0, the astronomical one only with the report's rules.
  double length = 0;
  // The Sun stays above the limit all night: begin and end do not happen, their times are only
  // the mirrored minutes the window and the page show.
  bool allNight = false;

  bool happens() const { return !allNight; }
};

enum class Transit { Upper, Lower };

// The Sun's altitude at the culmination that bounds the twilight kinds of day.
struct Culmination {
  double altitude = 0;  // degrees
  // Upper (noon) when the declination and the latitude lie in opposite hemispheres, lower
  // (midnight) when in the same one.
  Transit transit = Transit::Upper;
};

struct DayLength {
  std::int16_t hours = 0;
  std::int16_t minutes = 0;
};

struct DayEvents {
  DayKind kind = DayKind::Ordinary;
  ClockTime rise;
  ClockTime set;
  DayLength dayLength;
  ClockTime transit;  // upper transit
  Twilight civil;
  Twilight nautical;
  Twilight astronomical;
  // Completed by ClassifyDay.
  double declinationAtRise = 0;            // degrees, 2 decimals
  bool declinationKnown = false;           // computed: every ordinary day, a report's polar one
  double risingAzimuth = 0;                // degrees 0..180, 2 decimals
  std::optional<Culmination> culmination;  // none when declination or latitude is 0

  // The Sun does not rise (polar night) or does not set (polar day).
  bool polar() const { return kind == DayKind::PolarNight || kind == DayKind::PolarDay; }
};

// Sines of the depressions of the Sun's centre at each event, to the digits the program has
// always used. Rising and setting are those of the upper limb on the horizon: the Almanac for
// Computers (Nautical Almanac Office, U.S. Naval Observatory, 1990) puts the centre at the zenith
// distance 90 deg 50' (34' of mean refraction at the horizon and 16' of semi-diameter). The
// program's own depressions are 0.3' and 1' deeper than that, 50.3' at rising and 51' at setting,
// which no published table gives: they stay because every time the program has shown rests on
// them, and they move a time by seconds (more where the Sun grazes the horizon). The twilights
// are the centre's standard depressions: 6 (or 7) degrees civil, 12 nautical, 18 astronomical.
inline constexpr double RisingDepressionSine = 0.0146311548287;         // sin 0 deg 50.3'
inline constexpr double SettingDepressionSine = 0.014834754474138;      // sin 0 deg 51'
inline constexpr double NauticalDepressionSine = 0.207911690818;        // 12 deg
inline constexpr double AstronomicalDepressionSine = 0.30901699437947;  // 18 deg

// The altitudes that may end civil twilight, each with the sine of its depression.
struct CivilTwilightLimit {
  std::int16_t altitude;  // degrees
  double depressionSine;
};
inline constexpr CivilTwilightLimit CivilTwilightLimits[] = {
    {-6, 0.104528463268},  // 6 deg
    {-7, 0.121869343405},  // 7 deg
};

// The sine of the depression that ends civil twilight at that altitude; none for another altitude.
std::optional<double> CivilDepressionSine(std::int16_t altitude);

// The rules that differ between a date computed alone for the result panel and a day of the year
// report.
struct DayRules {
  double settingDepressionSine;    // the depression of the Sun's centre taken at setting
  bool polarDaysComputedThrough;   // a polar day or night still gets its times and declination
  bool astronomicalLengthClamped;  // a negative astronomical length becomes 0, as the others do
  // The declination at the clock time of rising, from the series values of the date and the next.
  double (*declinationAtHour)(double declinationToday, double declinationTomorrow, double hours);
};

inline constexpr DayRules SingleDayRules{.settingDepressionSine = SettingDepressionSine,
                                         .polarDaysComputedThrough = false,
                                         .astronomicalLengthClamped = false,
                                         .declinationAtHour = DeclinationAtHour};
// The year report sets with the rising altitude and interpolates between the series values rounded
// to the shown decimals.
inline constexpr DayRules ReportDayRules{.settingDepressionSine = RisingDepressionSine,
                                         .polarDaysComputedThrough = true,
                                         .astronomicalLengthClamped = true,
                                         .declinationAtHour = DeclinationAtHourOfRoundedValues};

// Inverse cosine in degrees, built from the arc tangent; 0 outside the open interval -1..1.
double ArcCosDegrees(double x);

// Every clock time and twilight length of the date, and the polar kinds of day.
DayEvents ComputeDayEvents(const ObserverInput& input, const DayNumbers& numbers,
                           const DayRules& rules = SingleDayRules);

}  // namespace ortivo
