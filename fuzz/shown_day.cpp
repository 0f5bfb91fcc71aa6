#include "fuzz/shown_day.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "present/result_panel.h"

namespace ortivo::fuzz {

namespace {

constexpr double LastHour = 23;
constexpr double LastMinute = 59;
constexpr double MaxAzimuth = 180;

struct ShownTime {
  std::string_view what;
  double hour;
  double minute;
};

struct ShownNumber {
  std::string_view what;
  double value;
};

struct ShownDay {
  std::vector<ShownTime> times;
  std::vector<ShownNumber> numbers;
};

bool IsPolar(DayKind kind) { return kind == DayKind::PolarNight || kind == DayKind::PolarDay; }

bool IsTwilightKind(DayKind kind) {
  return kind == DayKind::TwilightNight || kind == DayKind::WhiteTwilightDay ||
         kind == DayKind::WhiteNights || kind == DayKind::TwilightDay;
}

// What the fourteen result lines show: a polar day only its name; a twilight kind the rising,
// setting, day length, transit, declination and azimuth; an ordinary day also the twilight times,
// less those that the all-night texts replace or empty, and the lengths.
ShownDay OnPanel(const DayEvents& e) {
  ShownDay shown;
  if (IsPolar(e.kind)) return shown;
  shown.times = {
      {"rising", e.rise.hour, e.rise.minute},
      {"setting", e.set.hour, e.set.minute},
      {"day length", static_cast<double>(e.dayLength.hours),
       static_cast<double>(e.dayLength.minutes)},
      {"transit", e.transit.hour, e.transit.minute},
  };
  shown.numbers = {{"declination", e.declinationAtRise}, {"azimuth", e.risingAzimuth}};
  if (IsTwilightKind(e.kind)) return shown;

  shown.times.push_back({"civil begin", e.civil.begin.hour, e.civil.begin.minute});
  shown.times.push_back({"civil end", e.civil.end.hour, e.civil.end.minute});
  if (!e.nautical.allNight) {
    shown.times.push_back({"nautical begin", e.nautical.begin.hour, e.nautical.begin.minute});
    shown.times.push_back({"nautical end", e.nautical.end.hour, e.nautical.end.minute});
  }
  const bool astronomicalAllNight = AstronomicalAllNightShown(e.astronomical);
  if (!e.nautical.allNight && !astronomicalAllNight) {
    shown.times.push_back(
        {"astronomical begin", e.astronomical.begin.hour, e.astronomical.begin.minute});
  }
  if (!astronomicalAllNight) {
    shown.times.push_back({"astronomical end", e.astronomical.end.hour, e.astronomical.end.minute});
  }
  shown.numbers.push_back({"civil length", e.civil.length});
  if (!e.nautical.allNight) {
    shown.numbers.push_back({"nautical length", e.nautical.length});
    shown.numbers.push_back({"astronomical length", e.astronomical.length});
  }
  return shown;
}

// What a page row shows: a polar row only the declination; every other row the rising, setting, the
// six twilight times, the three lengths, the declination and the azimuth.
ShownDay OnPage(const DayEvents& e) {
  ShownDay shown;
  shown.numbers = {{"declination", e.declinationAtRise}};
  if (IsPolar(e.kind)) return shown;
  shown.times = {
      {"rising", e.rise.hour, e.rise.minute},
      {"setting", e.set.hour, e.set.minute},
      {"civil begin", e.civil.begin.hour, e.civil.begin.minute},
      {"civil end", e.civil.end.hour, e.civil.end.minute},
      {"nautical begin", e.nautical.begin.hour, e.nautical.begin.minute},
      {"nautical end", e.nautical.end.hour, e.nautical.end.minute},
      {"astronomical begin", e.astronomical.begin.hour, e.astronomical.begin.minute},
      {"astronomical end", e.astronomical.end.hour, e.astronomical.end.minute},
  };
  shown.numbers.push_back({"azimuth", e.risingAzimuth});
  shown.numbers.push_back({"civil length", e.civil.length});
  shown.numbers.push_back({"nautical length", e.nautical.length});
  shown.numbers.push_back({"astronomical length", e.astronomical.length});
  return shown;
}

bool WholeIn(double value, double last) {
  return value == std::trunc(value) && value >= 0 && value <= last;
}

}  // namespace

void CheckShownDay(const DayEvents& events, ShownOn where) {
  const bool report = where == ShownOn::ReportPage;
  const ShownDay shown = report ? OnPage(events) : OnPanel(events);
  for (const ShownTime& time : shown.times) {
    Require(WholeIn(time.hour, LastHour),
            std::string(time.what) + ": hour " + std::to_string(time.hour));
    Require(WholeIn(time.minute, LastMinute),
            std::string(time.what) + ": minute " + std::to_string(time.minute));
  }
  for (const ShownNumber& number : shown.numbers) {
    Require(std::isfinite(number.value), std::string(number.what) + " is not a number");
  }
  if (!IsPolar(events.kind)) {
    Require(events.risingAzimuth >= 0 && events.risingAzimuth <= MaxAzimuth,
            "azimuth outside 0..180");
    Require(events.civil.length >= 0 && events.nautical.length >= 0, "negative twilight length");
    if (report)
      Require(events.astronomical.length >= 0, "negative astronomical length on the page");
  }
}

}  // namespace ortivo::fuzz
