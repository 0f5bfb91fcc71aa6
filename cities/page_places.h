// Which cities of the data set the page lists: a navigator's ports and cities, a few thousand.
#pragma once

#include <vector>

#include "cities/named_place.h"

namespace ortivo {

struct PagePlaces {
  std::vector<NamedPlace> places;  // in the order of the set
  int withoutRussianName = 0;      // left out: the set has no Russian name for them
  int smaller = 0;                 // left out: too small for the page
};

// The cities with a Russian name (one holding a Cyrillic letter) that have 100 000 people or more,
// or lie in Russia or another country of the former Soviet Union (there every place of the set,
// down to 500 people, for the small ports of the northern and eastern seas), or are the largest
// of their country.
PagePlaces PlacesForPage(const std::vector<NamedPlace>& cities);

}  // namespace ortivo
