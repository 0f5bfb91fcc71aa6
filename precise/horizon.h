// The altitudes of the Sun's centre at which the precise day's events happen.
#pragma once

namespace ortivo::precise {

inline constexpr double ArcMinutesPerDegree = 60;

// Rising and setting are those of the upper limb on the horizon: the centre lies the mean
// refraction at the horizon plus the Sun's mean semi-diameter below it.
inline constexpr double StandardRefraction = 34;  // arc minutes
inline constexpr double SolarSemiDiameter = 16;   // arc minutes

// The dip of the sea horizon below the astronomical one, with the terrestrial refraction of the
// navigator's tables: 1.76' x sqrt(height of eye in metres).
inline constexpr double DipPerRootMetre = 1.76;  // arc minutes
// The formula holds for an eye far below the Earth's radius; higher than this it is refused.
inline constexpr double HighestEye = 10000;  // metres

// The altitudes of the centre that end civil, nautical and astronomical twilight.
inline constexpr double CivilAltitude = -6;          // degrees
inline constexpr double NauticalAltitude = -12;      // degrees
inline constexpr double AstronomicalAltitude = -18;  // degrees

// The observer's horizon: the height of eye above the sea and the air that bends the light, read
// once from the options or the page's fields and passed whole to every computation that needs it.
struct ObserverHorizon {
  double heightOfEye = 0;   // metres above the sea, 0 up to HighestEye
  double temperature = 10;  // degrees Celsius
  double pressure = 1010;   // hectopascals
};

// The air of the standard refraction (Saemundsson's and the almanac's tables).
inline constexpr double StandardTemperature = 10;  // degrees Celsius
inline constexpr double StandardPressure = 1010;   // hectopascals

// The air a sea-level observation meets, from the coldest to the hottest and from the deepest
// cyclone to the strongest anticyclone on record, with a margin; outside it is refused.
inline constexpr double LowestTemperature = -60;  // degrees Celsius
inline constexpr double HighestTemperature = 60;  // degrees Celsius
inline constexpr double LowestPressure = 850;     // hectopascals
inline constexpr double HighestPressure = 1100;   // hectopascals

// Whether each setting of the horizon lies in its range.
bool HeightOfEyeInRange(double heightOfEye);
bool TemperatureInRange(double temperature);
bool PressureInRange(double pressure);

// The factor by which the air of a horizon scales the standard refraction (Meeus, Astronomical
// Algorithms, 16.5): (P / 1010) x 283 / (273 + T); exactly 1 for the standard air.
double RefractionFactor(const ObserverHorizon& horizon);

// The dip of the horizon in degrees for a height of eye in metres (0 and above).
double DipOfHorizon(double heightOfEye);
double DipOfHorizon(const ObserverHorizon& horizon);

// The geometric altitude of the centre, in degrees, at which the upper limb rises and sets on the
// sea horizon seen from the horizon's height of eye: -(34' + 16') less the dip.
double RisingAltitude(const ObserverHorizon& horizon);

}  // namespace ortivo::precise
