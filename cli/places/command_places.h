// The places a command computes for: the one of --lat, --lon and --zone (or --tz), or every line of
// --places; and, for each date, the zone and summer time the fields hold on it.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "cli/options/command_options.h"
#include "cli/places/observer_options.h"
#include "cli/places/places_file.h"
#include "cli/zones/time_zone.h"
#include "engine/julian.h"
#include "input/field_zone.h"
#include "present/day_words.h"
#include "report/day_clock.h"

namespace ortivo {

struct CommandPlace {
  int line = 0;                     // of --places, from 1; 0 for the options' place
  std::optional<std::string> name;  // of --places
  ObserverOptions options;          // the date left empty
  std::optional<std::string> timeZoneName;
  // Shared with every clock made of it, which a day or a year may hold after the place is gone.
  std::shared_ptr<const TimeZoneRules> timeZone;
  bool utc = false;                  // the clock times in UTC
  std::optional<std::string> error;  // the line is no place, or its zone is none: why
};

// The places of a command one at a time, as they are read: the options' one place, or each line
// of --places (a file, or the standard input for "-"), holding one line whatever the file's size.
//
//   PlaceSource places(Command::Day, options, context);
//   if (places.error()) ...                    // a usage error of the options
//   while (const auto place = places.next()) ...
//   if (const auto end = places.failure()) ... // the places ended badly, or there was none
class PlaceSource {
 public:
  PlaceSource(Command command, const CommandOptions& options, const CommandContext& context);
  PlaceSource(const PlaceSource&) = delete;
  PlaceSource& operator=(const PlaceSource&) = delete;

  const std::optional<CommandOutput>& error() const { return error_; }
  bool many() const { return reader_.has_value(); }  // the places of --places

  // The date left out, asked before next(): today on the place's clock (the zone of --tz, or that
  // of --zone and --summer); for the lines of --places, which each have their own (TodayOf), the
  // local date of the run.
  CalendarDate today() const;

  std::optional<CommandPlace> next();

  // Once next() has given none: why the places of --places ended before their end (the file could
  // not be read: status 2) or held no place at all (status 1), as a message of one line.
  std::optional<CommandOutput> failure() const;

 private:
  const CommandContext& context_;
  std::string name_;  // of --places, as given
  std::string civil_;
  bool utc_ = false;
  std::optional<CommandPlace> single_;
  std::ifstream file_;
  std::optional<PlaceReader> reader_;
  int given_ = 0;  // the places given so far, refused lines included
  std::optional<CommandOutput> error_;
};

// With --tz: the zone's clock skips the whole date of that Julian noon (Pacific/Apia's 30.12.2011),
// which its calendar then has not.
bool ZoneSkipsDate(const CommandPlace& place, double julianNoon);

// Today on the place's clock (the zone of tzdata, else its zone and summer time), at the run's
// instant; the run's local date for a zone no clock has.
CalendarDate TodayOf(const CommandPlace& place, const CommandContext& context);

// The place's summer-time policy: tzdata's rules with --tz, else the fields' summer time
// (summerTimeText) as given for a day, or switched by the window's rule for a year; with --utc
// the times in UTC (and a year's summer time as given).
ClockPolicy ClockPolicyOf(const CommandPlace& place, Command command,
                          const std::string& summerTimeText);

// The place's options on a date ("15.12.2009") with the zone and summer time of its clock, and the
// minutes its clock times then move by. Without --tz or --utc the options as given, moved by 0.
struct DatedOptions {
  ObserverOptions options;
  int restMinutes = 0;  // from the clock of the fields' day to the date's clock
  int fieldDays = 0;    // the fields' events are those of this many days from the date (DayClock)
  double shownOffset =
      0;  // hours of the shown clock ahead of UTC; set with a zone of tzdata or UTC
  bool offsetKnown = false;
  InstantClockAt instantClock;  // with --tz: the clock in force at each instant of the date
  bool skipped = false;         // with --tz: the zone's clock skips the whole date
};
DatedOptions OptionsOnDate(const CommandPlace& place, const std::string& date,
                           const CalendarDate& calendarDate);

// "строка 3: " for a line of --places, "" for the options' place.
std::string LineLabel(const CommandPlace& place);

// A message about a place of --places, its two lines on one: "ortivo: строка 3: Полундра! …".
std::string PlaceLineMessage(const CommandPlace& place, std::string message);

// The calendar date of such a text (or of 2009-12-15), each piece read as Val reads it (the reading
// refuses a text that is none).
CalendarDate DateOfText(const std::string& text);

}  // namespace ortivo
