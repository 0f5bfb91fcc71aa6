// The services of the system a command starts with: the decimal separator of the regional
// settings, today's date, the time of the run. What differs between systems is the port's
// (files/system_port.h).
#pragma once

#include <cstdint>
#include <string>

#include "engine/julian.h"

namespace ortivo {

// The decimal separator of LC_ALL, LC_NUMERIC or LANG, as the window's locale gives it; '.' when
// the locale is none or its separator is no ASCII character. The program's own locale stays "C",
// so that machine formats are the same bytes in every locale.
char RegionalDecimalSeparator();

// The local date now, in the local time zone (TZ).
CalendarDate LocalToday();

// Seconds from 1970 UTC: SOURCE_DATE_EPOCH when set to a number (reproducible files), else now.
std::int64_t RunTime();

// The folder of tzdata's zone files, with its closing separator: TZDIR when set, else the
// system's /usr/share/zoneinfo/, and on Windows, which has none, the folder zoneinfo beside the
// program, which the Windows build ships.
std::string ZoneInfoFolder();

// Seconds from 1970 UTC now, by the system's clock.
std::int64_t ClockNow();

}  // namespace ortivo
