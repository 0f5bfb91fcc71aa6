// The places of --places: one a line, "name;lat;lon;zone" with optional summer time ("1") and civil
// altitude ("-6", "-7"), the latitude and longitude in the forms of --lat and --lon, the zone a
// number or an IANA name (Europe/Moscow). Empty lines and lines starting with '#' are skipped.
//
//   Москва;55:45N;37:37E;3
//   Мурманск;68.97;33.08;Europe/Moscow
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/places/observer_options.h"

namespace ortivo {

struct PlaceLine {
  int line = 0;  // from 1
  std::string name;
  ObserverOptions options;  // the date left empty; the civil altitude empty if not given
  std::optional<std::string> timeZone;  // the zone given as an IANA name
  std::optional<std::string> error;     // the line is no place: why
};

// Every line that is a place, or that should have been one, in order. The text is UTF-8 (a byte
// order mark at its start is skipped); lines end with LF or CR LF.
std::vector<PlaceLine> ReadPlaces(std::string_view text);

}  // namespace ortivo
