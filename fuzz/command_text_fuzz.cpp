// The command line's readers of what a user or a file gives: coordinates in every form, a file of
// places, a TZif file and its POSIX rule, the escaping of values in messages, and the clock time,
// compass bearing and variation of `ortivo sun`, on any bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/options/shown_text.h"
#include "cli/places/angle_text.h"
#include "cli/places/places_file.h"
#include "cli/zones/time_zone.h"
#include "fuzz/fuzz_check.h"
#include "input/sun_readings.h"
#include "present/compass_error.h"

namespace {

using ortivo::fuzz::Require;

bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // A message shows no control character and no byte that is not UTF-8.
  const std::string shown = ortivo::ShownText(text);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto c = static_cast<unsigned char>(shown[i]);
    Require(c >= 0x20 && c != 0x7F, "a control character shown raw");
    Require(
        !(c == 0xC2 && i + 1 < shown.size() && static_cast<unsigned char>(shown[i + 1]) <= 0x9F),
        "a C1 control character shown raw");
  }

  // An angle read is whole degrees and minutes.
  if (const auto angle = ortivo::ReadAngleText(text, 'N', 'S')) {
    Require(AllDigits(angle->degrees) && !angle->degrees.empty(), "degrees are whole");
    Require(AllDigits(angle->minutes), "minutes are whole");
    // The letter as given (upper case), from a sign, or none for degrees and minutes without one.
    for (const char c : angle->letter) Require(c >= 'A' && c <= 'Z', "the letter is a letter");
    Require(!angle->letter.empty() || !angle->minutes.empty(),
            "decimal degrees alone always have their letter");
  }

  // Every line of a file of places is a place, or says why not; the lines come in order, and no
  // field holds a separator or a line feed (an empty field goes on to the window's validation);
  // no line longer than the limit is held.
  int line = 0;
  std::istringstream places{std::string(text)};
  ortivo::PlaceReader reader(places);
  while (const std::optional<ortivo::PlaceLine> place = reader.next()) {
    Require(place->line > line, "the places in the order of their lines");
    line = place->line;
    Require(place->name.size() <= ortivo::LongestPlaceLine, "no line beyond the limit is held");
    if (place->error) continue;
    for (const std::string* field : {&place->name, &place->options.latitude,
                                     &place->options.longitude, &place->options.zone}) {
      Require(field->find_first_of(";\n") == std::string::npos,
              "a field of a place holds no separator and no line feed");
    }
  }

  // A zone file read or refused, never a crash; its offsets at any instant come from its types or
  // its rule.
  if (const auto zone = ortivo::TimeZoneRules::FromTzif(text)) {
    for (const std::int64_t at : {std::int64_t{-2208988800}, std::int64_t{0},
                                  std::int64_t{1262304000}, std::int64_t{4102444800}}) {
      static_cast<void>(zone->at(at));
    }
  }
  if (const auto rule = ortivo::ParsePosixZoneRule(text)) {
    Require(rule->standard.seconds >= -167 * 3600 && rule->standard.seconds <= 167 * 3600,
            "a rule's offset within 167 hours");
  }
  // A reading is a value in its range, a value out of range (none, not malformed) or malformed.
  const ortivo::Reading time = ortivo::ReadClockTime(text);
  Require(!(time.value && time.malformed), "a time read is not malformed");
  if (time.value) Require(*time.value >= 0 && *time.value < 86400, "a time within its day");
  const ortivo::Reading bearing = ortivo::ReadCompassBearing(text);
  if (bearing.value) Require(*bearing.value >= 0 && *bearing.value <= 360, "a bearing of 0..360");
  const ortivo::Reading variation = ortivo::ReadVariation(text);
  if (variation.value) {
    Require(*variation.value >= -180 && *variation.value <= 180, "a variation of 180 at most");
    // Its compass error and deviation stay on the circle.
    const ortivo::CompassError e = ortivo::CompassErrorOf(359.9, 0.1, variation.value);
    Require(e.error > -180 && e.error <= 180 && e.deviation, "the error within half a circle");
  }
  return 0;
}
