#include "precise/horizon.h"

#include <cmath>

namespace ortivo::precise {

double DipOfHorizon(double heightOfEye) {
  return DipPerRootMetre * std::sqrt(heightOfEye) / ArcMinutesPerDegree;
}

double DipOfHorizon(const ObserverHorizon& horizon) { return DipOfHorizon(horizon.heightOfEye); }

double RefractionFactor(const ObserverHorizon& horizon) {
  // 273 K and 283 K: the freezing point and the standard 10 C on the absolute scale.
  return horizon.pressure / StandardPressure * (273 + StandardTemperature) /
         (273 + horizon.temperature);
}

double RisingAltitude(double heightOfEye) {
  return -(StandardRefraction + SolarSemiDiameter) / ArcMinutesPerDegree -
         DipOfHorizon(heightOfEye);
}

}  // namespace ortivo::precise
