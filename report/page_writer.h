// The lines of one report page: the head with the period and the place, one table row per day and
// the foot. Texts are UTF-8 and carry no line ends of their own; the file adds CR LF to each line.
// Two lines hold one CR LF inside (head line 5, foot line 2), which puts an empty line into the
// page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/events.h"
#include "engine/julian.h"
#include "engine/observer.h"
#include "input/observer_reading.h"
#include "report/report_lines.h"

namespace ortivo {

// The start date and the place as the head shows them: the entered day, month and year, the numeric
// values of the degree and minute fields, and the letters as typed.
struct ReportHeadValues {
  std::int16_t day = 0;
  std::int16_t month = 0;
  double year = 0;
  double latitudeDegrees = 0;
  double latitudeMinutes = 0;
  std::string latitudeLetter;
  double longitudeDegrees = 0;
  double longitudeMinutes = 0;
  std::string longitudeLetter;
};

// The head values of a validated input and the field texts it was read from (with the "00" of empty
// minutes fields).
ReportHeadValues ReportHeadValuesOf(const ObserverInput& input, const FieldTexts& texts);

// The 13 lines of the head.
ReportLines WriteReportHead(const ReportHeadValues& head, char decimalSeparator);

// One day's row: 3 lines for a day with rising and setting, 2 lines for a day on which the Sun does
// not rise (PolarNight) or does not set (PolarDay).
ReportLines WriteReportRow(const CalendarDate& date, const DayEvents& events,
                           char decimalSeparator);

// The 3 lines of the foot.
ReportLines WriteReportFoot();

}  // namespace ortivo
