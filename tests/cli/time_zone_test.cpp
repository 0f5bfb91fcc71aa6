// The offsets of tzdata's zones, against Python's zoneinfo (another reader of the same files) at
// instants on both sides of their switches, in the table's years and in the years of the rule
// after it; and the POSIX rules on their own.
#include "cli/zones/time_zone.h"

#include <gtest/gtest.h>

namespace ortivo {
namespace {

struct ZoneCase {
  const char* zone;
  std::int64_t utc;
  std::int32_t seconds;
  bool summer;
};

// Values of Python's zoneinfo for the same files.
const ZoneCase Cases[] = {
    {"Europe/Moscow", 1277942400, 14400, true},        // 2010-07-01T00:00Z: summer time
    {"Europe/Moscow", 1341100800, 14400, false},       // 2012-07-01: +4 the year round
    {"Europe/Moscow", 1435708800, 10800, false},       // 2015-07-01: +3 since 2014
    {"Europe/Moscow", -2208988800, 9017, false},       // 1900-01-01: the local mean time
    {"America/New_York", 1236495599, -18000, false},   // 2009-03-08T06:59:59Z
    {"America/New_York", 1236495600, -14400, true},    // 2009-03-08T07:00:00Z: the switch
    {"America/New_York", 2215061999, -18000, false},   // 2040-03-11T06:59:59Z, by the rule
    {"America/New_York", 2215062000, -14400, true},    // 2040-03-11T07:00:00Z
    {"America/New_York", 2235621599, -14400, true},    // 2040-11-04T05:59:59Z
    {"America/New_York", 2235621600, -18000, false},   // 2040-11-04T06:00:00Z
    {"Australia/Sydney", 2208988800, 39600, true},     // 2040-01-01: the southern summer
    {"Australia/Sydney", 2224713600, 36000, false},    // 2040-07-01
    {"Asia/Kolkata", 1577836800, 19800, false},        // +5:30
    {"Asia/Kathmandu", 1577836800, 20700, false},      // +5:45
    {"Pacific/Kiritimati", 1577836800, 50400, false},  // +14
    {"Europe/Dublin", 2224713600, 3600, false},        // tzdata's negative summer time
    {"Europe/Dublin", 2208988800, 0, true},
    {"Asia/Jerusalem", 2216159999, 10800, true},       // 2040-03-23T23:59:59Z
    {"America/Sao_Paulo", 2208988800, -10800, false},  // no summer time since 2019
    {"UTC", 1577836800, 0, false},
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.zone << " at " << c.utc; }

class ZoneOffsets : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneOffsets, AreZoneinfosOffsets) {
  const ZoneCase& c = GetParam();
  const std::optional<TimeZoneRules> zone = ReadTimeZoneFile(ORTIVO_ZONEINFO, c.zone);
  ASSERT_TRUE(zone.has_value());
  EXPECT_EQ(zone->at(c.utc), (ZoneOffset{c.seconds, c.summer}));
}

INSTANTIATE_TEST_SUITE_P(Cli, ZoneOffsets, ::testing::ValuesIn(Cases));

TEST(ZoneFiles, OnlyPlainNamesBelowTheFolderAreRead) {
  for (const char* name : {"", "/etc/passwd", "../zoneinfo/UTC", "Europe/../UTC", "Europe",
                           "Europe/Nowhere", "UTC\n", "zone1970.tab"}) {
    EXPECT_FALSE(ReadTimeZoneFile(ORTIVO_ZONEINFO, name).has_value()) << name;
  }
}

TEST(ZoneFiles, ATruncatedFileIsNoZone) {
  EXPECT_FALSE(TimeZoneRules::FromTzif("").has_value());
  EXPECT_FALSE(TimeZoneRules::FromTzif("TZif2").has_value());
  EXPECT_FALSE(TimeZoneRules::FromTzif(std::string("TZif2") + std::string(100, '\0')).has_value());
}

TEST(PosixRules, ReadTheirParts) {
  const auto moscow = ParsePosixZoneRule("MSK-3");
  ASSERT_TRUE(moscow.has_value());
  EXPECT_EQ(moscow->standard, (ZoneOffset{10800, false}));
  EXPECT_FALSE(moscow->summer.has_value());

  const auto york = ParsePosixZoneRule("EST5EDT,M3.2.0,M11.1.0");
  ASSERT_TRUE(york.has_value());
  EXPECT_EQ(york->standard.seconds, -18000);
  EXPECT_EQ(york->summer, (ZoneOffset{-14400, true}));
  EXPECT_EQ(york->start.month, 3);
  EXPECT_EQ(york->start.week, 2);
  EXPECT_EQ(york->start.seconds, 7200);

  const auto tehran = ParsePosixZoneRule("<+0330>-3:30");
  ASSERT_TRUE(tehran.has_value());
  EXPECT_EQ(tehran->standard.seconds, 12600);

  const auto israel = ParsePosixZoneRule("IST-2IDT,M3.4.4/26,M10.5.0");
  ASSERT_TRUE(israel.has_value());
  EXPECT_EQ(israel->start.seconds, 26 * 3600);  // past midnight: an extension of RFC 8536

  const auto julian = ParsePosixZoneRule("XXX3YYY,J60/1,300/-1");
  ASSERT_TRUE(julian.has_value());
  EXPECT_EQ(julian->end.seconds, -3600);
}

TEST(PosixRules, RefuseWhatIsNoRule) {
  for (const char* text : {"", "AB-3", "MSK", "EST5EDT", "EST5EDT,M13.1.0,M11.1.0",
                           "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.2.7,M11.1.0", "EST5EDT,J0,J100",
                           "EST5EDT,M3.2.0", "EST5EDT,M3.2.0,M11.1.0,", "EST500", "<+03-3"}) {
    EXPECT_FALSE(ParsePosixZoneRule(text).has_value()) << text;
  }
}

TEST(Calendar, DaysFromCivilCountFrom1970) {
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(DaysFromCivil(2000, 3, 1), 11017);
  EXPECT_EQ(DaysFromCivil(1969, 12, 31), -1);
  EXPECT_EQ(DaysFromCivil(2100, 3, 1) - DaysFromCivil(2100, 2, 28), 1);  // 2100 is no leap year
}

}  // namespace
}  // namespace ortivo
