// The answer of `ortivo sight` for a machine: one JSON object, every number in the unit its key
// has in the object "units" (the manual page names them all).
#pragma once

#include <string>
#include <vector>

#include "present/sight_lines.h"

namespace ortivo {

std::string SightJson(const SightRequest& request, const SightAnswer& answer);

// Each numeric key of the object and its unit: "ho" "deg", "intercept" "nmi", …
struct SightJsonUnit {
  const char* key;
  const char* unit;
};
const std::vector<SightJsonUnit>& SightJsonUnits();

}  // namespace ortivo
