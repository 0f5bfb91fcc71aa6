// The places a command computes for: the one of --lat, --lon and --zone (or --tz), or every line of
// --places; and, for each date, the zone and summer time the fields hold on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_options.h"
#include "cli/field_zone.h"
#include "cli/observer_options.h"
#include "cli/time_zone.h"
#include "engine/julian.h"

namespace ortivo {

struct CommandPlace {
  int line = 0;                     // of --places, from 1; 0 for the options' place
  std::optional<std::string> name;  // of --places
  ObserverOptions options;          // the date left empty
  std::optional<std::string> timeZoneName;
  std::optional<TimeZoneRules> timeZone;
  bool utc = false;                  // the clock times in UTC
  std::optional<std::string> error;  // the line is no place, or its zone is none: why
};

struct CommandPlaces {
  std::vector<CommandPlace> places;
  std::optional<CommandOutput> error;  // a usage error of the options
};

CommandPlaces PlacesOfOptions(Command command, const CommandOptions& options,
                              const CommandContext& context);

// The place's options on a date ("15.12.2009") with the zone and summer time of its clock, and the
// minutes its clock times then move by. Without --tz or --utc the options as given, moved by 0.
//
// Where the clock lies more than half a day from the zone the fields hold (Kiritimati's +14 at the
// zone -9 of its longitude), the date's events are those the fields compute a day away (fieldDays),
// moved by what is left: the asked date stays the date of the answer, its clock times counted from
// it.
struct DatedOptions {
  ObserverOptions options;
  int restMinutes = 0;  // from the clock of the fields' day to the date's clock
  int fieldDays = 0;    // the fields' events are those of this many days from the date
  double shownOffset =
      0;  // hours of the shown clock ahead of UTC; set with a zone of tzdata or UTC
  bool offsetKnown = false;
};
DatedOptions OptionsOnDate(const CommandPlace& place, const std::string& date,
                           const CalendarDate& calendarDate);

// The day numbers of the day the fields compute the date's events on: the date's own, or fieldDays
// from it; none where that day has none.
std::optional<DayNumbers> FieldDayNumbers(const DayNumbers& date, int fieldDays);

// The date left out: today in the zone of --tz, else the local date of the run.
CalendarDate TodayOf(const CommandPlaces& places, const CommandContext& context);

// "строка 3: " for a line of --places, "" for the options' place.
std::string LineLabel(const CommandPlace& place);

// The date in the fields' form: 15.12.2009.
std::string DateText(const CalendarDate& date);

// The calendar date of such a text, each piece read as Val reads it (the reading refuses a text
// that is none).
CalendarDate DateOfText(const std::string& text);

}  // namespace ortivo
