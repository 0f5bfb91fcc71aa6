#include "cities/geonames_places.h"

#include <geonames.h>

#include <clocale>
#include <cstdlib>

namespace ortivo {

std::vector<NamedPlace> ReadGeonamesCities() {
  // gettext answers in LANGUAGE's tongue under any locale but "C", and converts to the locale's
  // character set: C.UTF-8 keeps the Cyrillic letters and the decimal point.
  std::setlocale(LC_ALL, "C.UTF-8");
  setenv("LANGUAGE", "ru", 1);
  std::vector<NamedPlace> places;
  const int count = geonames_get_n_cities();
  places.reserve(count > 0 ? std::size_t(count) : 0);
  for (int i = 0; i < count; ++i) {
    GeonamesCity* city = geonames_get_city(i);
    if (city == nullptr) continue;
    const auto text = [](const char* value) { return std::string(value ? value : ""); };
    places.push_back(NamedPlace{text(geonames_city_get_country_code(city)),
                                text(geonames_city_get_name(city)),
                                geonames_city_get_latitude(city),
                                geonames_city_get_longitude(city),
                                text(geonames_city_get_timezone(city)),
                                geonames_city_get_population(city),
                                text(geonames_city_get_state(city)),
                                {}});
    geonames_city_free(city);
  }
  return places;
}

}  // namespace ortivo
