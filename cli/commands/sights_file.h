// The sights of --sights: one a line, "date time Hs limb [height [index correction]]" separated by
// blanks or ';', the date as --date takes it, the time ЧЧ:ММ[:СС], Hs and the rest as the options
// take them. Empty lines and lines starting with '#' are skipped.
//
//   15.12.2009 09:30:00 8:12.4 lower 12 -1.2
//   2009-12-15;12:24;11:04,1;upper
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/places/line_reader.h"
#include "precise/sight_reduction.h"

namespace ortivo {

struct SightLine {
  int line = 0;  // from 1
  std::string date;
  double seconds = 0;   // of the clock
  double altitude = 0;  // degrees, Hs
  precise::Limb limb = precise::Limb::Lower;
  std::optional<double> height, indexCorrection;  // metres, arc minutes
  std::optional<std::string> error;               // the line is no sight: why
};

// A sight takes a few dozen bytes; a fix of more sights than this is no fix.
inline constexpr std::size_t LongestSightLine = 1024;
inline constexpr int MostSights = 1000;

// Reads the sights of a stream one line at a time (LineReader).
class SightReader {
 public:
  explicit SightReader(std::istream& in) : lines_(in, LongestSightLine) {}
  std::optional<SightLine> next();
  bool failed() const { return lines_.failed(); }

 private:
  LineReader lines_;
};

}  // namespace ortivo
