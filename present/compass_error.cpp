#include "present/compass_error.h"

#include <cmath>
#include <string>

#include "engine/arithmetic.h"
#include "engine/units.h"

namespace ortivo {

double WrappedCorrection(double degrees) {
  double wrapped = std::fmod(degrees, FullCircle);
  if (wrapped > HalfCircle) wrapped -= FullCircle;
  if (wrapped <= -HalfCircle) wrapped += FullCircle;
  return wrapped;
}

double RoundedCorrection(double degrees) {
  const double rounded = RoundToDecimals(WrappedCorrection(degrees), CompassDecimals);
  if (rounded == -HalfCircle) return HalfCircle;
  return rounded == 0 ? 0 : rounded;
}

CompassError CompassErrorOf(double trueBearing, double compassBearing,
                            std::optional<double> variation) {
  const double error = WrappedCorrection(trueBearing - compassBearing);
  CompassError result{compassBearing, error, variation, std::nullopt};
  if (variation) result.deviation = WrappedCorrection(error - *variation);
  return result;
}

std::string CorrectionText(double degrees, char separator) {
  const double rounded = RoundedCorrection(degrees);
  if (rounded == 0) return NumberText(0, separator) + separator + "0°";
  std::string text = NumberText(std::fabs(rounded), separator);
  if (text.find(separator) == std::string::npos) text += std::string(1, separator) + "0";
  return (rounded > 0 ? "+" : "-") + text + "° (" + (rounded > 0 ? "E" : "W") + ")";
}

}  // namespace ortivo
