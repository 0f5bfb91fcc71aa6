// The places of --places: one a line, "name;lat;lon;zone" with optional summer time ("1") and civil
// altitude ("-6", "-7"), the latitude and longitude in the forms of --lat and --lon, the zone a
// number or an IANA name (Europe/Moscow). Empty lines and lines starting with '#' are skipped.
//
//   Москва;55:45N;37:37E;3
//   Мурманск;68.97;33.08;Europe/Moscow
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "cli/places/line_reader.h"
#include "cli/places/observer_options.h"

namespace ortivo {

struct PlaceLine {
  int line = 0;  // from 1
  std::string name;
  ObserverOptions options;  // the date left empty; the civil altitude empty if not given
  std::optional<std::string> timeZone;  // the zone given as an IANA name
  std::optional<std::string> error;     // the line is no place: why
};

// The longest line of a file of places, in bytes: a place takes a few dozen.
inline constexpr std::size_t LongestPlaceLine = 4096;

// Reads the places of a stream one line at a time, holding one line whatever the stream's size.
// The text is UTF-8 (a byte order mark at its start is skipped); lines end with LF or CR LF.
class PlaceReader {
 public:
  explicit PlaceReader(std::istream& in);

  // The next line that is a place, or that should have been one; none at the end of the stream.
  // A line longer than LongestPlaceLine ends the reading: it comes as a line with its error, and
  // nothing after it is read.
  std::optional<PlaceLine> next();
  // The stream failed to give its bytes (a closed descriptor, a folder): the reading ended there.
  bool failed() const { return lines_.failed(); }

 private:
  LineReader lines_;
};

}  // namespace ortivo
