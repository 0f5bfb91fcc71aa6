// GeoNames' table of places (cities500.txt: every place of 500 people or more, CC BY 4.0): one
// line a place, its fields separated by tabs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ortivo {

struct GeonamesRecord {
  std::string name;                     // as GeoNames names it, often in English
  std::string asciiName;                // the name in plain ASCII letters
  std::vector<std::string> alternates;  // names in other tongues and scripts, no tongue named
  double latitude = 0;                  // degrees, north positive
  double longitude = 0;                 // degrees, east positive
  std::string country;                  // ISO 3166 code
  std::string admin1;                   // GeoNames' code of the region of its country
  unsigned population = 0;
  std::string zone;  // tzdata's name
};

struct GeonamesTable {
  std::vector<GeonamesRecord> records;
  int badLine = 0;  // the number of the first line that could not be read; 0 when all were read
};

// The records of the table's text, in its order. A line with fewer than 19 fields or with a
// position or population that is no number is a bad line; the lines before it are kept.
GeonamesTable ParseGeonamesTable(std::string_view text);

}  // namespace ortivo
