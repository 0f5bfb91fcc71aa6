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

double RisingAltitude(const ObserverHorizon& horizon) {
  return -(StandardRefraction + SolarSemiDiameter) / ArcMinutesPerDegree - DipOfHorizon(horizon);
}

bool HeightOfEyeInRange(double heightOfEye) {
  return heightOfEye >= 0 && heightOfEye <= HighestEye;
}

bool TemperatureInRange(double temperature) {
  return temperature >= LowestTemperature && temperature <= HighestTemperature;
}

bool PressureInRange(double pressure) {
  return pressure >= LowestPressure && pressure <= HighestPressure;
}

}  // namespace ortivo::precise
