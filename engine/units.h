// Units of angle and time shared by the engine, the field reading and every face. Whole numbers:
// in the engine's double arithmetic they convert exactly.
#pragma once

namespace ortivo {

inline constexpr int FullCircle = 360;       // degrees
inline constexpr int HalfCircle = 180;       // degrees
inline constexpr int QuarterCircle = 90;     // degrees
inline constexpr int DegreesPerHour = 15;    // of hour angle or longitude
inline constexpr int MinutesPerDegree = 60;  // arc minutes
inline constexpr int SecondsPerMinute = 60;  // of time, or arc seconds per arc minute
inline constexpr int MinutesPerHour = 60;
inline constexpr int HoursPerDay = 24;
inline constexpr int SecondsPerHour = MinutesPerHour * SecondsPerMinute;
inline constexpr int MinutesPerDay = HoursPerDay * MinutesPerHour;
inline constexpr int SecondsPerDay = MinutesPerDay * SecondsPerMinute;

}  // namespace ortivo
