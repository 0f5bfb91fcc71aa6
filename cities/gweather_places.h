// The cities of libgweather's world locations (Locations.xml): country, English name, position
// and the time zone the file suggests for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ortivo {

struct NamedPlace {
  std::string country;         // ISO 3166 code
  std::string name;            // English, the catalog's message for the Russian name
  std::string context;         // the message's context, mostly none
  double latitude = 0;         // degrees, north positive
  double longitude = 0;        // degrees, east positive
  std::string zoneHint;        // the tz-hint of the city or of the nearest element around it
  bool hintOfCountry = false;  // the hint is the whole country's, not its state's or the city's
};

// The cities of the file's text, in its order; no value when the text is no such file or a city
// lacks its name, country or coordinates.
std::optional<std::vector<NamedPlace>> ReadGweatherCities(std::string_view xml);

}  // namespace ortivo
