// The offsets of tzdata's zones, against Python's zoneinfo (another reader of the same files) at
// instants on both sides of their switches, in the table's years and in the years of the rule
// after it; and the POSIX rules on their own.
#include "cli/zones/time_zone.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "cli/system_services.h"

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

// A TZif file made here, of one version, with the same table in each of its blocks.
struct TzifType {
  std::int32_t offset;
  bool summer;
};
std::string BigEndian(std::uint64_t value, int size) {
  std::string bytes;
  for (int i = size - 1; i >= 0; --i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  return bytes;
}
std::string TzifBlock(char version, const std::vector<std::int64_t>& times,
                      const std::vector<std::uint8_t>& typeOf, const std::vector<TzifType>& types,
                      int timeSize) {
  std::string block = std::string("TZif") + version + std::string(15, '\0');
  for (const std::size_t count : {std::size_t{0}, std::size_t{0}, std::size_t{0}, times.size(),
                                  types.size(), std::size_t{4}}) {
    block += BigEndian(count, 4);
  }
  for (const std::int64_t time : times)
    block += BigEndian(static_cast<std::uint64_t>(time), timeSize);
  for (const std::uint8_t type : typeOf) block.push_back(static_cast<char>(type));
  for (const TzifType& type : types) {
    block += BigEndian(static_cast<std::uint32_t>(type.offset), 4);
    block.push_back(type.summer ? 1 : 0);
    block.push_back(0);
  }
  return block + std::string("XYZ\0", 4);
}
std::string Tzif(char version, const std::vector<std::int64_t>& times,
                 const std::vector<std::uint8_t>& typeOf, const std::vector<TzifType>& types,
                 const std::string& rule = "") {
  if (version == '\0') return TzifBlock(version, times, typeOf, types, 4);
  return TzifBlock(version, times, typeOf, types, 4) + TzifBlock(version, times, typeOf, types, 8) +
         "\n" + rule + "\n";
}

// Moscow's summer time of 2010 (from 2010-03-28T00:00Z to 2010-10-31T00:00Z), as version 1 and 2.
TEST(ZoneFiles, AVersionOneFileIsReadAsItsLaterForm) {
  const std::vector<std::int64_t> times = {1269734400, 1288483200};
  const std::vector<std::uint8_t> typeOf = {1, 0};
  const std::vector<TzifType> types = {{10800, false}, {14400, true}};
  for (const char version : {'\0', '2', '3'}) {
    const auto zone = TimeZoneRules::FromTzif(Tzif(version, times, typeOf, types));
    ASSERT_TRUE(zone.has_value()) << int(version);
    EXPECT_EQ(zone->at(1269734399), (ZoneOffset{10800, false})) << int(version);
    EXPECT_EQ(zone->at(1269734400), (ZoneOffset{14400, true})) << int(version);
    EXPECT_EQ(zone->at(1288483200), (ZoneOffset{10800, false})) << int(version);
  }
}

// Real zones lie within -12 and +14 hours; RFC 8536 bounds them by ±25:59:59.
TEST(ZoneFiles, AnOffsetBeyond26HoursIsNoZone) {
  struct OffsetCase {
    std::int32_t offset;
    bool zone;
  };
  for (const OffsetCase c : {OffsetCase{26 * 3600, true}, OffsetCase{-26 * 3600, true},
                             OffsetCase{26 * 3600 + 1, false}, OffsetCase{-26 * 3600 - 1, false},
                             OffsetCase{2147483647, false}, OffsetCase{-2147483647 - 1, false}}) {
    for (const char version : {'\0', '2'}) {
      EXPECT_EQ(TimeZoneRules::FromTzif(Tzif(version, {0}, {0}, {{c.offset, false}})).has_value(),
                c.zone)
          << c.offset << " v" << int(version);
    }
  }
  EXPECT_TRUE(ParsePosixZoneRule("XXX-26").has_value());
  for (const char* rule : {"XXX-27", "XXX27", "XXX-3YYY-27,M3.5.0,M10.5.0"}) {
    EXPECT_FALSE(ParsePosixZoneRule(rule).has_value()) << rule;
    EXPECT_FALSE(TimeZoneRules::FromTzif(Tzif('2', {}, {}, {{0, false}}, rule)).has_value())
        << rule;
  }
}

class ZoneFolder : public ::testing::Test {
 protected:
  std::string folder() const { return dir.path().toStdString() + "/"; }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder() + name, std::ios::binary) << bytes;
  }
  QTemporaryDir dir;
};

// A file that is there and no zone is said to be damaged, not missing; a circle of links is said
// to be one.
TEST_F(ZoneFolder, AFileThatIsNoZoneIsDamagedAndAMissingOneUnknown) {
  using Failure = ZoneReading::Failure;
  std::ifstream moscow(std::string(ORTIVO_ZONEINFO) + "Europe/Moscow", std::ios::binary);
  const std::string real{std::istreambuf_iterator<char>(moscow), {}};
  ASSERT_GT(real.size(), 100u);
  write("Whole", real);
  write("Cut", real.substr(0, real.size() / 2));
  write("Garbage", std::string(200, 'x'));
  write("Empty", "");
  write("Huge", Tzif('2', {0}, {0}, {{596523 * 3600, false}}));
  write("Large", real + std::string(2 << 20, '\0'));
  ::symlink("Loop", (folder() + "Circle").c_str());
  ::symlink("Circle", (folder() + "Loop").c_str());
  struct FileCase {
    const char* name;
    Failure failure;
  };
  for (const FileCase c :
       {FileCase{"Whole", Failure::None}, FileCase{"Cut", Failure::Damaged},
        FileCase{"Garbage", Failure::Damaged}, FileCase{"Empty", Failure::Damaged},
        FileCase{"Huge", Failure::Damaged}, FileCase{"Large", Failure::Damaged},
        FileCase{"Circle", Failure::LinkLoop}, FileCase{"Missing", Failure::Unknown}}) {
    const ZoneReading zone = ReadTimeZone(folder(), c.name);
    EXPECT_EQ(zone.failure, c.failure) << c.name;
    EXPECT_EQ(zone.rules.has_value(), c.failure == Failure::None) << c.name;
  }
  EXPECT_EQ(ReadTimeZone(folder() + "none/", "Europe/Moscow").failure, Failure::NoFolder);
}

// A named pipe in the folder has no writer: it is never read, and nothing waits for one.
TEST_F(ZoneFolder, ANamedPipeIsNoZoneAndIsNotWaitedFor) {
  const std::string pipe = folder() + "Pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  auto reading = std::async(std::launch::async, [this] { return ReadTimeZone(folder(), "Pipe"); });
  const bool answered = reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  EXPECT_TRUE(answered);
  if (!answered) {
    // A writer that comes and goes ends the reading that waits for one.
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    ::close(writer);
  }
  EXPECT_EQ(reading.get().failure, ZoneReading::Failure::Unknown);
}

TEST(ZoneFiles, TheFolderIsTzdirWhenSet) {
  const char* saved = std::getenv("TZDIR");
  const std::string before = saved != nullptr ? saved : "";
  ::setenv("TZDIR", "/opt/zones", 1);
  EXPECT_EQ(ZoneInfoFolder(), "/opt/zones/");
  ::setenv("TZDIR", "/opt/zones/", 1);
  EXPECT_EQ(ZoneInfoFolder(), "/opt/zones/");
  ::setenv("TZDIR", "", 1);
  EXPECT_EQ(ZoneInfoFolder(), "/usr/share/zoneinfo/");
  ::unsetenv("TZDIR");
  EXPECT_EQ(ZoneInfoFolder(), "/usr/share/zoneinfo/");
  if (saved != nullptr) ::setenv("TZDIR", before.c_str(), 1);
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

// The instant of a reading of the clock, as the manual says: a reading the clock skips has none, a
// reading it shows twice takes the first, on summer time. Seconds worked with Python's calendar
// and zoneinfo: Oslo's clocks went back from 3:00 CEST to 2:00 CET on 25 October 2009 (00:59:59
// UTC) and forward from 2:00 CET to 3:00 CEST on 29 March 2009.
TEST(ClockReadings, TakeTheInstantTheManualSays) {
  const std::optional<TimeZoneRules> oslo = ReadTimeZoneFile(ORTIVO_ZONEINFO, "Europe/Oslo");
  ASSERT_TRUE(oslo.has_value());
  struct Case {
    const char* name;
    std::int64_t local;  // the reading, as if the clock were UTC
    std::optional<std::int64_t> utc;
    bool repeated;
    bool summer;
  };
  const Case cases[] = {
      {"02:30 of the repeated hour: the first, on summer time", 1256437800, 1256430600, true, true},
      {"02:00:00, the repeated hour's start", 1256436000, 1256428800, true, true},
      {"01:59:59, before it: once", 1256435999, 1256428799, false, true},
      {"03:30 after it: once, on standard time", 1256441400, 1256437800, false, false},
      {"02:30 of the skipped spring hour: none", 1238293800, std::nullopt, false, false},
      {"12:00 of an ordinary day", 1256472000, 1256468400, false, false},
  };
  for (const Case& c : cases) {
    const ReadingInstant reading = InstantOfReading(*oslo, c.local);
    EXPECT_EQ(reading.utc, c.utc) << c.name;
    EXPECT_EQ(reading.repeated, c.repeated) << c.name;
    if (c.utc) EXPECT_EQ(reading.offset.summer, c.summer) << c.name;
  }
}

// A date the zone's clock skipped whole: Apia went from 29 December 2011 to 31 December.
TEST(ClockReadings, ADateSkippedWholeIsKnown) {
  const std::optional<TimeZoneRules> apia = ReadTimeZoneFile(ORTIVO_ZONEINFO, "Pacific/Apia");
  ASSERT_TRUE(apia.has_value());
  EXPECT_FALSE(SkipsDate(*apia, 15337));  // 29.12.2011
  EXPECT_TRUE(SkipsDate(*apia, 15338));   // 30.12.2011
  EXPECT_FALSE(SkipsDate(*apia, 15339));  // 31.12.2011
}

}  // namespace
}  // namespace ortivo
