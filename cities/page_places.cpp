#include "cities/page_places.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "cities/cyrillic_spelling.h"

namespace ortivo {

namespace {

constexpr unsigned LargeCityPopulation = 100000;

// Russia and the other countries of the former Soviet Union, whose cities have Russian names.
constexpr std::array<std::string_view, 15> FormerSovietCountries = {
    "RU", "UA", "BY", "MD", "EE", "LV", "LT", "GE", "AM", "AZ", "KZ", "UZ", "TM", "KG", "TJ"};

}  // namespace

PagePlaces PlacesForPage(const std::vector<NamedPlace>& cities) {
  std::map<std::string_view, const NamedPlace*> largest;  // by country
  for (const NamedPlace& city : cities) {
    const NamedPlace*& held = largest[city.country];
    if (held == nullptr || city.population > held->population) held = &city;
  }
  PagePlaces result;
  for (const NamedPlace& city : cities) {
    if (!HasCyrillicLetter(city.name)) {
      ++result.withoutRussianName;
      continue;
    }
    const bool formerSoviet = std::find(FormerSovietCountries.begin(), FormerSovietCountries.end(),
                                        city.country) != FormerSovietCountries.end();
    if (city.population >= LargeCityPopulation || formerSoviet || largest[city.country] == &city) {
      result.places.push_back(city);
    } else {
      ++result.smaller;
    }
  }
  return result;
}

}  // namespace ortivo
