// The rows of the page «Координаты городов»: the principal place of every zone of tzdata, and the
// cities of libgweather's world locations, with their Russian names, their coordinates and their
// zone as the window's fields take them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cities/gweather_places.h"
#include "cities/zone_offset.h"
#include "cities/zone_table.h"

namespace ortivo {

class MessageCatalog;
class RussianNames;

struct CityRow {
  std::string country;
  std::string city;
  std::string zone;  // tzdata's name, which decides the order of two places of one name
  FieldCoordinates coordinates;
  int offsetMinutes = 0;  // standard time east of Greenwich
  ZoneFieldEntry entry;   // what the window takes, checked with its own validation
};

struct CityRows {
  std::vector<CityRow> rows;
  std::string error;           // empty when every line of the table gave its row
  int withoutRussianName = 0;  // cities left out: the catalog has no Russian name for them
  int withoutZone = 0;         // cities left out: their country keeps several times and the file
                               // gives only the country's
  int withImpossiblePosition = 0;  // cities left out: a latitude or longitude beyond 90 or 180
};

// The bytes of a regular file; no value where there is none or it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The cities of libgweather and their Russian names; none: the zones' principal places alone.
struct NamedPlaces {
  const std::vector<NamedPlace>& places;
  const MessageCatalog& russian;
};

// The rows of a zone1970.tab text and the named places, the standard offsets read from the TZif
// files under zoneinfo, sorted by country, then city, in Russian alphabetical order. A city within
// a few kilometres of a zone's principal place is that place: one row, with the city's name and
// position and the zone's time. Each row's fields pass the window's validation; where the place's
// legal zone lies too far from its longitude for the window, the row has the nearest zone the
// window takes and the note says the hours to add.
CityRows ReadCityRows(std::string_view zoneTable, const std::filesystem::path& zoneinfo,
                      const RussianNames& names, const std::optional<NamedPlaces>& named = {});

}  // namespace ortivo
