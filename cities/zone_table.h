// The lines of tzdata's zone1970.tab: the country, the coordinates of the zone's principal place
// and the zone's name, with the coordinates as the window's fields take them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ortivo {

// Whole degrees, minutes 0..59 and the letter N, S, E or W, as typed into the fields.
struct FieldAngle {
  int degrees = 0;
  int minutes = 0;
  char letter = 'N';

  friend bool operator==(const FieldAngle&, const FieldAngle&) = default;
};

struct FieldCoordinates {
  FieldAngle latitude;
  FieldAngle longitude;

  friend bool operator==(const FieldCoordinates&, const FieldCoordinates&) = default;
};

// Signed degrees, east positive, of a longitude as the fields hold it.
double SignedDegrees(const FieldAngle& longitude);

// ISO 6709 sign-degrees-minutes[-seconds], ±DDMM±DDDMM or ±DDMMSS±DDDMMSS. Seconds are rounded
// to the nearest whole minute, half to even as every rounding of the program, carrying into the
// degrees. No value for any other text or for a value beyond 90 or 180 degrees.
std::optional<FieldCoordinates> ParseIso6709(std::string_view text);

// The field values of a position in signed degrees (north and east positive), each rounded to the
// nearest whole minute, half to even, carrying into the degrees.
FieldCoordinates RoundedCoordinates(double latitude, double longitude);

struct ZoneLine {
  std::string country;                 // ISO 3166 code of the principal place's country
  std::vector<std::string> countries;  // every country the zone serves, the principal one first
  FieldCoordinates coordinates;
  std::string zone;  // "Europe/Moscow"
};

struct ZoneTable {
  std::vector<ZoneLine> lines;
  int badLine = 0;  // the number of the first line that could not be read; 0 when all were read
};

// The lines of the table's text, comments and empty lines skipped. A line may list several
// countries; the table lists the country of the principal place (its most populous city) first,
// and that one is taken, since the coordinates are the place's.
ZoneTable ParseZoneTable(std::string_view text);

}  // namespace ortivo
