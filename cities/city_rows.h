// The rows of the page «Координаты городов»: the principal place of every zone of tzdata, and the
// cities of GeoNames, with their Russian names, their coordinates and their zone as the window's
// fields take them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cities/named_place.h"
#include "cities/zone_offset.h"
#include "cities/zone_table.h"

namespace ortivo {

class RussianNames;

struct CityRow {
  std::string country;
  std::string city;
  std::string zone;  // tzdata's name, which decides the order of two places of one name
  FieldCoordinates coordinates;
  int offsetMinutes = 0;       // standard time east of Greenwich
  ZoneFieldEntry entry;        // what the window takes, checked with its own validation
  std::string region;          // the region of its country; empty for a zone's principal place
  bool namedByRegion = false;  // another place of its country has its name: the region tells
  std::string english;         // the data set's own name in ASCII letters
  std::string latin;           // the names in Latin letters a search also finds it by
};

struct CityRows {
  std::vector<CityRow> rows;
  std::string error;               // empty when every line of the table gave its row
  int withoutZone = 0;             // cities left out: tzdata has no zone of their zone's name
  int withImpossiblePosition = 0;  // cities left out: a latitude or longitude beyond 90 or 180
  int respelt = 0;                 // names whose Latin look-alike letters became Cyrillic
};

// The bytes of a regular file; no value where there is none or it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The rows of a zone1970.tab text and the named cities (none: the zones' principal places alone),
// the standard offsets read from the TZif files under zoneinfo, sorted by country, then city, in
// Russian alphabetical order. The city of a country nearest one of its zones' principal places,
// within a few kilometres, is that place: one row, with the city's name and position and the
// zone's time. Each row's fields pass the window's validation; where the place's
// legal zone lies too far from its longitude for the window, the row has the nearest zone the
// window takes and the note says the hours to add.
CityRows ReadCityRows(std::string_view zoneTable, const std::filesystem::path& zoneinfo,
                      const RussianNames& names, const std::vector<NamedPlace>& cities = {});

}  // namespace ortivo
