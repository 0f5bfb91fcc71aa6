// The Russian names of GeoNames' places: the library's Russian name where it has the place, else
// the one Russian spelling among the place's alternate names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cities/geonames_table.h"
#include "cities/named_place.h"

namespace ortivo {

class RussianNames;

// The alternate names written in the Russian alphabet alone, after Latin look-alike letters
// become Cyrillic, each once, in their order.
std::vector<std::string> RussianSpellings(const std::vector<std::string>& alternates);

// The alternate name that is Russian: among those written in the Russian alphabet alone (after
// Latin look-alike letters become Cyrillic), the one whose transliteration (BGN/PCGN) lies
// nearest the ASCII name, which GeoNames writes from the Russian for a place of Russia
// («Беломорск» "Belomorsk" before the Belarusian «Беламорск»); the first of equals. Empty where
// no alternate name is Russian.
std::string RussianAlternate(const std::vector<std::string>& alternates, std::string_view asciiName,
                             const RussianNames& names);

// Every record as a place of the page: where one of the library's cities of the same country
// stands at its position (within a hundredth of a degree), that city's Russian name and region,
// the names the page has always had (a name with Ukrainian letters gives way to the set's one
// Russian spelling); else the Russian alternate name, or GeoNames' own name
// where there is none. A region the library names for one place of a GeoNames region names the
// others. Each place keeps GeoNames' ASCII name as the name an English reader searches for.
std::vector<NamedPlace> RussianNamedPlaces(const std::vector<GeonamesRecord>& records,
                                           const std::vector<NamedPlace>& library,
                                           const RussianNames& names);

}  // namespace ortivo
