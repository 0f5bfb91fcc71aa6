#include "formats/sun_formats.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/arithmetic.h"
#include "engine/julian.h"
#include "engine/units.h"
#include "formats/json_text.h"
#include "present/day_words.h"
#include "present/moment_text.h"

namespace ortivo {

namespace {

constexpr int AngleDecimals = 4;         // degrees: 0.006′, below the almanac's 0.1′
constexpr int TimeEquationDecimals = 2;  // minutes of time: 0.6 s
constexpr int SemiDiameterDecimals = 1;  // arc minutes
constexpr int DeltaTDecimals = 1;        // seconds
constexpr std::size_t RowLength = 128;   // room for a row of the table: no growing

// 2009-12-15T09:00:00+03:00: the moment on the clock, with its offset.
std::string ClockIso(const precise::SunMomentRequest& m) {
  const precise::TimeOfDay t = precise::TimeOfDayOf(m.seconds);
  const int seconds = (t.hour * MinutesPerHour + t.minute) * SecondsPerMinute + t.second;
  const CalendarDate date{static_cast<double>(m.day), static_cast<double>(m.month),
                          static_cast<double>(m.year)};
  return IsoDate(date) + "T" + ClockSecondsText(seconds) + IsoOffset(m.clockOffset);
}

// 2009-12-15T06:00:00Z: the moment in UTC (UT), to the second.
std::string UtcIso(double mjd) {
  const DateAndSeconds moment = DateAndSecondsOfMjd(mjd);
  return IsoDate(moment.date) + "T" + ClockSecondsText(moment.seconds) + "Z";
}

double Rounded(double value, int decimals) {
  const double rounded = RoundToDecimals(value, decimals);
  return rounded == 0 ? 0 : rounded;  // no -0
}

std::string_view EventWord(precise::HorizonCrossing at) {
  return at == precise::HorizonCrossing::Rising ? "rising" : "setting";
}

bool Clock(std::string& out, const SunAnswer& a, const CsvDialect&) {
  out += ClockIso(a.moment);
  return true;
}

bool Utc(std::string& out, const SunAnswer& a, const CsvDialect&) {
  out += UtcIso(a.sun->utMjd);
  return true;
}

// A value of the Sun at the moment, rounded to its decimals; none where the Sun has none.
template <auto value, int decimals>
bool Rounding(std::string& out, const SunAnswer& a, const CsvDialect& dialect) {
  const std::optional<double> v = (*a.sun).*value;
  if (!v) return false;
  out += RoundedNumberText(*v, decimals, dialect.decimal);
  return true;
}

using precise::SunAtMoment;
constexpr std::string_view Degrees = "градусы";

constexpr CsvColumn<SunAnswer> SunColumns[] = {
    {"clock", "момент на часах места, ISO 8601 со смещением", Clock},
    {"utc", "UTC, ISO 8601 с Z", Utc},
    {"bearing", "истинный пеленг, градусы", Rounding<&SunAtMoment::bearing, AngleDecimals>},
    {"apparent_altitude", "видимая высота, градусы; пусто, когда Солнце ниже -1°",
     Rounding<&SunAtMoment::apparentAltitude, AngleDecimals>},
    {"true_altitude", Degrees, Rounding<&SunAtMoment::trueAltitude, AngleDecimals>},
    {"declination", Degrees, Rounding<&SunAtMoment::declination, AngleDecimals>},
    {"greenwich_hour_angle", Degrees, Rounding<&SunAtMoment::greenwichHourAngle, AngleDecimals>},
    {"local_hour_angle", Degrees, Rounding<&SunAtMoment::localHourAngle, AngleDecimals>},
    {"equation_of_time", "минуты времени",
     Rounding<&SunAtMoment::equationOfTime, TimeEquationDecimals>},
    {"semidiameter", "угловые минуты", Rounding<&SunAtMoment::semiDiameter, SemiDiameterDecimals>},
};

}  // namespace

std::string SunJson(const SunAnswer& a, const SunContext& context) {
  const precise::SunAtMoment& sun = *a.sun;
  const precise::SunMomentRequest& m = a.moment;
  JsonObject object;
  if (a.sextant) {
    JsonObject sextant;
    for (const auto& [name, value] :
         {std::pair{"centre", a.sextant->centre}, std::pair{"lowerLimb", a.sextant->lowerLimb},
          std::pair{"upperLimb", a.sextant->upperLimb}}) {
      if (value) {
        sextant.number(name, Rounded(*value, AngleDecimals));
      } else {
        sextant.null(name);
      }
    }
    object.object("aboveVisibleHorizon", sextant);
  } else {
    object.null("aboveVisibleHorizon");
  }
  if (sun.apparentAltitude) {
    object.number("apparentAltitude", Rounded(*sun.apparentAltitude, AngleDecimals));
  } else {
    object.null("apparentAltitude");
  }
  object.number("bearing", Rounded(sun.bearing, AngleDecimals));
  if (a.compass) {
    JsonObject compass;
    compass.number("bearing", a.compass->compassBearing);
    if (a.compass->deviation) {
      compass.number("deviation", RoundedCorrection(*a.compass->deviation));
    } else {
      compass.null("deviation");
    }
    compass.number("error", RoundedCorrection(a.compass->error));
    if (a.compass->variation) {
      compass.number("variation", *a.compass->variation);
    } else {
      compass.null("variation");
    }
    object.object("compass", compass);
  } else {
    object.null("compass");
  }
  object.number("declination", Rounded(sun.declination, AngleDecimals))
      .number("deltaT", Rounded(sun.deltaT, DeltaTDecimals))
      .number("equationOfTime", Rounded(sun.equationOfTime, TimeEquationDecimals));
  if (context.at) {
    object.text("event", EventWord(*context.at));
  } else {
    object.null("event");
  }
  object.number("greenwichHourAngle", Rounded(sun.greenwichHourAngle, AngleDecimals));
  JsonObject input;
  input.number("clockOffset", m.clockOffset)
      .number("height", m.horizon.heightOfEye)
      .number("latitude", ShownNumber(m.latitude))
      .number("longitude", ShownNumber(m.longitude))
      .number("pressure", m.horizon.pressure)
      .number("temperature", m.horizon.temperature);
  if (context.timeZone) {
    input.text("timeZone", *context.timeZone);
  } else {
    input.null("timeZone");
  }
  object.object("input", input)
      .number("localHourAngle", Rounded(sun.localHourAngle, AngleDecimals))
      .object("moment", JsonObject().text("clock", ClockIso(m)).text("utc", UtcIso(sun.utMjd)))
      .text("semicircular", SemicircularText(sun.bearing, '.'))
      .text("semicircularFromPole", PoleSemicircularText(sun.bearing, m.latitude, '.'))
      .number("semiDiameter", Rounded(sun.semiDiameter, SemiDiameterDecimals))
      .number("trueAltitude", Rounded(sun.trueAltitude, AngleDecimals));
  if (a.visibleHorizon) {
    object.number("visibleHorizon", Rounded(*a.visibleHorizon, AngleDecimals));
  } else {
    object.null("visibleHorizon");
  }
  return object.json();
}

// Every rounding is monotonic: the values between two that round alike round alike too.
bool PrintsAlike(const precise::SunAtMoment& low, const precise::SunAtMoment& high) {
  const auto alike = [](double a, double b, int decimals) {
    return Rounded(a, decimals) == Rounded(b, decimals);
  };
  if (low.apparentAltitude.has_value() != high.apparentAltitude.has_value()) return false;
  if (low.apparentAltitude &&
      !alike(*low.apparentAltitude, *high.apparentAltitude, AngleDecimals)) {
    return false;
  }
  return alike(low.bearing, high.bearing, AngleDecimals) &&
         alike(low.trueAltitude, high.trueAltitude, AngleDecimals) &&
         alike(low.declination, high.declination, AngleDecimals) &&
         alike(low.greenwichHourAngle, high.greenwichHourAngle, AngleDecimals) &&
         alike(low.localHourAngle, high.localHourAngle, AngleDecimals) &&
         alike(low.equationOfTime, high.equationOfTime, TimeEquationDecimals) &&
         alike(low.semiDiameter, high.semiDiameter, SemiDiameterDecimals) &&
         alike(low.deltaT, high.deltaT, DeltaTDecimals) && low.utMjd == high.utMjd &&
         RoundedBearing(low.bearing) == RoundedBearing(high.bearing);
}

std::string SunCsvHeader(const CsvDialect& dialect) {
  std::string header;
  bool first = true;
  AppendCsvNames<SunAnswer>(header, SunColumns, dialect, first);
  return header += CsvRecordEnd;
}

std::string SunCsvRow(const SunAnswer& a, const CsvDialect& dialect) {
  std::string row;
  row.reserve(RowLength);
  bool first = true;
  AppendCsvCells<SunAnswer>(row, SunColumns, a, dialect, first);
  return row += CsvRecordEnd;
}

std::string SunCsvColumnList() { return CsvColumnList<SunAnswer>(SunColumns); }

std::string ClockIsoText(const precise::SunMomentRequest& moment) { return ClockIso(moment); }

std::string UtcIsoText(double utMjd) { return UtcIso(utMjd); }

}  // namespace ortivo
