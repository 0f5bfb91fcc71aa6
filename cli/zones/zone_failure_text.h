// The texts of the zone layer: the message of a zone that could not be read (no such zone, no
// folder of zones, or a damaged file, each said as what it is), and the note on a reading the
// clock shows twice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/zones/time_zone.h"

namespace ortivo {

// None when the zone was read.
std::optional<std::string> ZoneFailureText(const ZoneReading& reading, std::string_view name,
                                           const std::string& folder);

// "Это время часы показывают дважды: взято первое (летнее время)" where the reading is repeated;
// none for every other.
std::optional<std::string> RepeatedReadingText(const ReadingInstant& reading);

// The refusal of a date the zone's clock skips whole.
std::string SkippedDateText(std::string_view zoneName);

}  // namespace ortivo
