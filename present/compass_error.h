// The compass check from the Sun's true bearing, for every face: the compass error and the
// deviation (the readings of the observer's texts are in input/sun_readings.h).
#pragma once

#include <optional>
#include <string>

namespace ortivo {

// The compass error ΔK: the true bearing less the compass bearing, within -180..180 degrees (east
// positive: the compass reads low); with the variation d, the deviation δ = ΔK - d.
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
