#include "fuzz/typed_fields.h"

#include <cmath>
#include <string>

#include "engine/units.h"

namespace ortivo::fuzz {

namespace {

constexpr int MaxTwoDigits = 99;
constexpr int MaxYear = 9999;
constexpr int MaxLatitudeDegrees = 90;
constexpr int MaxLongitudeDegrees = 180;
constexpr int ZoneSpread = 2;  // hours either side of the longitude's zone

// A whole number as typed: plain, or with leading zeros up to the field's length limit.
std::string Typed(ByteReader& bytes, int value, Field field) {
  std::string text = std::to_string(std::abs(value));
  const auto limit = static_cast<std::size_t>(RuleOf(field).maxLength);
  if (bytes.bit()) {
    while (text.size() < limit) text.insert(text.begin(), '0');
  }
  return value < 0 ? "-" + text : text;
}

// A minutes field: mostly typed, sometimes left empty for the validation to complete with "00".
std::string Minutes(ByteReader& bytes, Field field) {
  const int value = bytes.below(MaxTwoDigits + 1);
  if (bytes.below(8) == 0) return "";
  return Typed(bytes, value, field);
}

}  // namespace

FieldTexts TypedFieldTexts(ByteReader& bytes) {
  FieldTexts texts;
  auto text = [&texts](Field field) -> std::string& { return texts[IndexOf(field)]; };

  text(Field::Day) = Typed(bytes, bytes.below(MaxTwoDigits + 1), Field::Day);
  text(Field::Month) = Typed(bytes, bytes.below(MaxTwoDigits + 1), Field::Month);
  text(Field::Year) = Typed(bytes, bytes.below(MaxYear + 1), Field::Year);

  const int latitudeDegrees = bytes.below(MaxLatitudeDegrees + 1);
  text(Field::LatitudeDegrees) = Typed(bytes, latitudeDegrees, Field::LatitudeDegrees);
  text(Field::LatitudeMinutes) = Minutes(bytes, Field::LatitudeMinutes);
  text(Field::LatitudeName) = bytes.bit() ? "S" : "N";

  const int longitudeDegrees = bytes.below(MaxLongitudeDegrees + 1);
  text(Field::LongitudeDegrees) = Typed(bytes, longitudeDegrees, Field::LongitudeDegrees);
  text(Field::LongitudeMinutes) = Minutes(bytes, Field::LongitudeMinutes);
  const bool west = bytes.bit();
  text(Field::LongitudeName) = west ? "W" : "E";

  // The zone of the longitude, give or take two hours.
  const double longitudeHours =
      (west ? -1 : 1) * static_cast<double>(longitudeDegrees) / DegreesPerHour;
  const int zone =
      static_cast<int>(std::lround(longitudeHours)) + bytes.below(2 * ZoneSpread + 1) - ZoneSpread;
  text(Field::Zone) = Typed(bytes, zone, Field::Zone);

  static constexpr const char* SummerTimes[] = {"", "1", "0"};
  text(Field::SummerTime) = SummerTimes[bytes.below(3)];
  // Mostly the two civil altitudes; now and then another text the field takes.
  static constexpr const char* Altitudes[] = {"-6", "-7", "-6", "-7", "-6",
                                              "-7", "6",  "--", "-",  "76"};
  text(Field::CivilAltitude) = Altitudes[bytes.below(10)];
  return texts;
}

}  // namespace ortivo::fuzz
