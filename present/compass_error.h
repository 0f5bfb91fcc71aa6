// The compass check from the Sun's true bearing, for every face: the compass error and the
// deviation (the readings of the observer's texts are in input/sun_readings.h).
#pragma once

#include <optional>
#include <string>

namespace ortivo {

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
