// The answers of `ortivo sun` for a machine: one JSON object for a moment, and the rows of a
// watch's table as CSV (RFC 4180) or JSON Lines. Every number in its unit (the manual page names
// them): degrees, minutes of time for the equation of time, arc minutes for the semi-diameter and
// seconds for Delta T.
#pragma once

#include <optional>
#include <string>

#include "formats/year_tables.h"
#include "present/sun_lines.h"

namespace ortivo {

// What the answer was asked for, besides the Sun.
struct SunContext {
  std::optional<std::string> timeZone;         // the IANA name of --tz
  std::optional<precise::HorizonCrossing> at;  // --at
};

std::string SunJson(const SunAnswer& answer, const SunContext& context);

// Whether the row of the table and the moment's JSON print the same for every Sun whose values lie
// between low's and high's (each value of low at or below high's).
bool PrintsAlike(const precise::SunAtMoment& low, const precise::SunAtMoment& high);

// A moment as ISO 8601: on the clock with its offset (2009-12-15T09:00:00+03:00), and in UTC
// (2009-12-15T06:00:00Z), to the second.
std::string ClockIsoText(const precise::SunMomentRequest& moment);
std::string UtcIsoText(double utMjd);

std::string SunCsvHeader(const CsvDialect& dialect);
std::string SunCsvRow(const SunAnswer& answer, const CsvDialect& dialect);

// The manual's list of the table's columns.
std::string SunCsvColumnList();

}  // namespace ortivo
