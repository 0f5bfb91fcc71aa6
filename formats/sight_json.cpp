#include "formats/sight_json.h"

#include "engine/arithmetic.h"
#include "formats/json_text.h"
#include "formats/sun_formats.h"

namespace ortivo {

namespace {

constexpr int AngleDecimals = 5;   // degrees: 0.0006′
constexpr int MinuteDecimals = 3;  // arc minutes
constexpr int MileDecimals = 3;    // nautical miles
constexpr int FactorDecimals = 4;  // of the refraction's air

double Rounded(double value, int decimals) {
  const double rounded = RoundToDecimals(value, decimals);
  return rounded == 0 ? 0 : rounded;  // no -0
}

std::string_view LimbKey(precise::Limb limb) {
  return limb == precise::Limb::Lower ? "lower" : limb == precise::Limb::Upper ? "upper" : "centre";
}

JsonObject PointJson(const precise::ChartPoint& p) {
  return JsonObject()
      .number("latitude", Rounded(p.latitude, AngleDecimals))
      .number("longitude", Rounded(p.longitude, AngleDecimals));
}

JsonObject SightObject(const ReducedSight& s, bool withLine) {
  const precise::AltitudeCorrections& c = s.corrections;
  const SightObservation& o = s.observation;
  const precise::SunMomentRequest moment{.year = o.year,
                                         .month = o.month,
                                         .day = o.day,
                                         .seconds = o.seconds.value_or(0),
                                         .latitude = 0,
                                         .longitude = 0,
                                         .clockOffset = o.clockOffset,
                                         .horizon = o.horizon};
  JsonObject sight;
  sight.number("azimuth", Rounded(s.computed.azimuth, AngleDecimals))
      .number("declination", Rounded(s.sun.declination, AngleDecimals))
      .number("dip", Rounded(c.dip, MinuteDecimals));
  if (withLine) {
    sight.number("direction", Rounded(s.line.direction, AngleDecimals))
        .object("from", PointJson(s.line.from));
  }
  sight.number("greenwichHourAngle", Rounded(s.sun.greenwichHourAngle, AngleDecimals))
      .number("ha", Rounded(c.apparentAltitude, AngleDecimals))
      .number("hc", Rounded(s.computed.altitude, AngleDecimals))
      .number("heightOfEye", o.horizon.heightOfEye)
      .number("ho", Rounded(c.observedAltitude, AngleDecimals))
      .number("horizontalParallax", Rounded(c.horizontalParallax, MinuteDecimals))
      .number("hs", Rounded(c.sextantAltitude, AngleDecimals))
      .number("indexCorrection", c.indexCorrection);
  if (withLine) sight.number("intercept", Rounded(s.line.intercept, MileDecimals));
  sight.text("limb", LimbKey(o.limb))
      .object("moment",
              JsonObject().text("clock", ClockIsoText(moment)).text("utc", UtcIsoText(s.sun.utMjd)))
      .number("parallax", Rounded(c.parallax, MinuteDecimals));
  if (withLine) sight.object("point", PointJson(s.line.point));
  sight.number("pressure", o.horizon.pressure)
      .number("refraction", Rounded(c.refraction, MinuteDecimals))
      .number("refractionFactor", Rounded(c.refractionFactor, FactorDecimals))
      .number("semiDiameter", Rounded(c.semiDiameter, MinuteDecimals))
      .number("standardRefraction", Rounded(c.standardRefraction, MinuteDecimals))
      .number("temperature", o.horizon.temperature);
  return sight;
}

}  // namespace

const std::vector<SightJsonUnit>& SightJsonUnits() {
  static const std::vector<SightJsonUnit> units = {
      {"azimuth", "deg"},
      {"bearing", "deg"},
      {"course", "deg"},
      {"crossing", "deg"},
      {"declination", "deg"},
      {"dip", "arcmin"},
      {"direction", "deg"},
      {"distance", "nmi"},
      {"greenwichHourAngle", "deg"},
      {"ha", "deg"},
      {"hc", "deg"},
      {"heightOfEye", "m"},
      {"ho", "deg"},
      {"horizontalParallax", "arcmin"},
      {"hs", "deg"},
      {"indexCorrection", "arcmin"},
      {"intercept", "nmi"},
      {"largestDistance", "nmi"},
      {"latitude", "deg"},
      {"longitude", "deg"},
      {"parallax", "arcmin"},
      {"pressure", "hPa"},
      {"refraction", "arcmin"},
      {"refractionFactor", "1"},
      {"semiDiameter", "arcmin"},
      {"speed", "kn"},
      {"spread", "nmi"},
      {"standardRefraction", "arcmin"},
      {"temperature", "degC"},
  };
  return units;
}

std::string SightJson(const SightRequest& request, const SightAnswer& a) {
  JsonObject object;
  object.object("dr", PointJson(request.dr));
  if (a.fix && a.fix->fix) {
    const precise::Bearing from = precise::BearingOf(request.dr, *a.fix->fix);
    object.object("fix",
                  PointJson(*a.fix->fix)
                      .number("bearing", Rounded(from.bearing, AngleDecimals))
                      .number("crossing", Rounded(a.fix->crossing, AngleDecimals))
                      .number("distance", Rounded(from.miles, MileDecimals))
                      .boolean("iterated", a.fix->iterated)
                      .number("largestDistance", Rounded(a.fix->largestDistance, MileDecimals))
                      .number("spread", Rounded(a.fix->spread, MileDecimals)));
  } else {
    object.null("fix");
  }
  if (a.noon) {
    JsonObject noon;
    noon.number("latitude", Rounded(a.noon->latitude, AngleDecimals));
    if (a.noon->passageSeconds) {
      const SightObservation& o = a.sights.front().observation;
      noon.text("passage", ClockIsoText({.year = o.year,
                                         .month = o.month,
                                         .day = o.day,
                                         .seconds = *a.noon->passageSeconds,
                                         .latitude = 0,
                                         .longitude = 0,
                                         .clockOffset = o.clockOffset,
                                         .horizon = {}}));
    } else {
      noon.null("passage");
    }
    noon.text("sunBears", a.noon->sunSouth ? "S" : "N");
    object.object("noon", noon);
  } else {
    object.null("noon");
  }
  object.object(
      "run", JsonObject().number("course", request.run.course).number("speed", request.run.speed));
  std::string sights = "[";
  for (const ReducedSight& s : a.sights) {
    sights += (sights.size() > 1 ? "," : "") + SightObject(s, !a.noon).json();
  }
  object.json("sights", sights + "]");
  JsonObject units;
  for (const SightJsonUnit& unit : SightJsonUnits()) units.text(unit.key, unit.unit);
  object.object("units", units);
  std::string warnings = "[";
  for (const std::string& warning : a.warnings) {
    if (warnings.size() > 1) warnings += ',';
    AppendJsonString(warnings, warning);
  }
  object.json("warnings", warnings + "]");
  return object.json();
}

}  // namespace ortivo
