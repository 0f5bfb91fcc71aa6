// The compass check from the Sun's true bearing, for every face: the readings of the observer's
// texts (a clock time, a compass bearing, the chart's variation), the compass error and the
// deviation, and the refusals of readings out of range.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ortivo {

// A text read as a number or a clock time: its value, or none with malformed set where the text is
// no such reading at all (a usage error) and clear where it is one out of range (a refusal).
struct Reading {
  std::optional<double> value;
  bool malformed = false;
};

// A plain decimal number: an optional sign, digits, and a fraction after a point or a comma.
std::optional<double> PlainDecimal(std::string_view text);

// "ЧЧ:ММ" or "ЧЧ:ММ:СС": seconds from midnight. 24:00, 12:60 and the like are out of range.
Reading ReadClockTime(std::string_view text);

// A compass bearing in degrees, with a decimal point or comma: 0 to 360.
Reading ReadCompassBearing(std::string_view text);

// The variation in degrees, east positive: "5.2", "-3", "5,2E", "3W" (or В, З); up to 180.
Reading ReadVariation(std::string_view text);

// The messages refusing a reading out of range (a time's is the precise opinion's BadTime).
inline constexpr std::string_view BadCompassText =
    "Пеленг по компасу должен быть от 0 до 360 градусов!";
inline constexpr std::string_view BadVariationText =
    "Магнитное склонение должно быть от 180° W до 180° E!";

// Bearings and their corrections are read to 0.1 degree, as a compass is read.
inline constexpr int CompassDecimals = 1;

// An angle between two bearings brought into (-180, 180] degrees.
double WrappedCorrection(double degrees);

// A correction as it is read: to 0.1 degree, in (-180, 180] (-179.96 reads +180.0), no -0.
double RoundedCorrection(double degrees);

// The compass error ΔK: the true bearing less the compass bearing, within (-180, 180] degrees
// (east positive: the compass reads low); with the variation d, the deviation δ = ΔK - d in the
// same range.
struct CompassError {
  double compassBearing = 0;  // degrees
  double error = 0;           // degrees
  std::optional<double> variation, deviation;
};
CompassError CompassErrorOf(double trueBearing, double compassBearing,
                            std::optional<double> variation);

// A signed correction to 0.1 degree with its letter: "+1,4° (E)", "-0,3° (W)", "0,0°".
std::string CorrectionText(double degrees, char decimalSeparator);

}  // namespace ortivo
