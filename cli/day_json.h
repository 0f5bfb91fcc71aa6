// The day as one JSON object: the inputs, then every value of the day as the engine gives it.
#pragma once

#include <string>

#include "cli/day_record.h"

namespace ortivo {

std::string DayJson(const DayRecord& record);

}  // namespace ortivo
