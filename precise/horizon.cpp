#include "precise/horizon.h"

#include <cmath>

namespace ortivo::precise {

double DipOfHorizon(double heightOfEye) {
  return DipPerRootMetre * std::sqrt(heightOfEye) / ArcMinutesPerDegree;
}

double RisingAltitude(double heightOfEye) {
  return -(StandardRefraction + SolarSemiDiameter) / ArcMinutesPerDegree -
         DipOfHorizon(heightOfEye);
}

}  // namespace ortivo::precise
