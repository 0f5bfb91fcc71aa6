// The readings of the observer's texts for the Sun's bearing, as the options and the page's fields
// take them: a clock time, a compass bearing, the chart's variation, and the refusals of readings
// out of range.
#pragma once

#include <optional>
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

}  // namespace ortivo
