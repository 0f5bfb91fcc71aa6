// The stable code name of each refusal, for machine formats: "badLatitude", "notLeapYear".
#pragma once

#include <string_view>

#include "input/observer_reading.h"

namespace ortivo {

std::string_view RefusalCode(InputError error);

}  // namespace ortivo
