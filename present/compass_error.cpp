#include "present/compass_error.h"

#include <cmath>
#include <string>

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

namespace {

constexpr int CorrectionDecimals = 1;  // degrees, as a compass is read
constexpr double HalfCircle = FullCircle / 2.0;

}  // namespace

CompassError CompassErrorOf(double trueBearing, double compassBearing,
                            std::optional<double> variation) {
  double error = std::fmod(trueBearing - compassBearing, FullCircle);
  if (error > HalfCircle) error -= FullCircle;
  if (error <= -HalfCircle) error += FullCircle;
  CompassError result{compassBearing, error, variation, std::nullopt};
  if (variation) result.deviation = error - *variation;
  return result;
}

std::string CorrectionText(double degrees, char separator) {
  const double rounded = RoundToDecimals(degrees, CorrectionDecimals);
  if (rounded == 0) return NumberText(0, separator) + separator + "0°";
  std::string text = NumberText(std::fabs(rounded), separator);
  if (text.find(separator) == std::string::npos) text += std::string(1, separator) + "0";
  return (rounded > 0 ? "+" : "-") + text + "° (" + (rounded > 0 ? "E" : "W") + ")";
}

}  // namespace ortivo
