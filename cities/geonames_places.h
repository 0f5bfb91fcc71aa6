// The cities of GeoNames (CC BY 4.0) through Debian's libgeonames: every place of 15 000 people
// or more, with its Russian name where GeoNames has one, its position, population and time zone.
#pragma once

#include <vector>

#include "cities/named_place.h"

namespace ortivo {

// Every city of the library, in its order. The library translates the names with gettext, so
// this sets the process's locale to C.UTF-8 and LANGUAGE to Russian.
std::vector<NamedPlace> ReadGeonamesCities();

}  // namespace ortivo
