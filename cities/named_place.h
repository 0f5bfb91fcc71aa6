// A city of the page with its Russian name, as a data set of places gives it.
#pragma once

#include <string>

namespace ortivo {

struct NamedPlace {
  std::string country;   // ISO 3166 code
  std::string name;      // Russian where the set has a Russian name, else as the set has it
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  std::string zone;      // tzdata's name of the place's time zone
  unsigned population = 0;
  std::string region;   // the region of its country, Russian where the set has it
  std::string english;  // the set's own name in ASCII letters, which an English reader types
};

}  // namespace ortivo
