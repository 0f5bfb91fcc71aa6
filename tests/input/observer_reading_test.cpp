#include "input/observer_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "effect_printers.h"
#include "input/input_effects.h"

namespace ortivo {

// Readable failure output for the records compared below.
void PrintTo(InputError error, std::ostream* os) { *os << InputErrorText(error); }

namespace {

struct Edit {
  Field field;
  std::string text;
};

// Expected values: the documented worked request of 15 December 2009 in Moscow, not taken from the
// program's output. 15.12.2009, 55°45' N, 37°37' E, zone 3, no summer time, civil twilight at -6.
FieldTexts Moscow(const std::vector<Edit>& edits = {}) {
  FieldTexts texts = {"15", "12", "2009", "55", "37", "3", "45", "37", "N", "E", "", "-6"};
  for (const Edit& edit : edits) texts[IndexOf(edit.field)] = edit.text;
  return texts;
}

InputEffect Write00(Field field) { return FieldWrite{field, "00"}; }
InputEffect Hide(Picture picture) { return PictureVisibility{picture, false}; }
InputEffect Show(Picture picture) { return PictureVisibility{picture, true}; }

const std::vector<InputEffect> HideResultPictures = {
    Hide(Picture::DayBanner), Hide(Picture::NightBanner), Hide(Picture::TwilightPenguins),
    Hide(Picture::ReportButton), Hide(Picture::ReportInactive)};

std::vector<InputEffect> Join(std::vector<std::vector<InputEffect>> parts) {
  std::vector<InputEffect> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(ReadObserverInput, MoscowInDecember) {
  const ObserverReading reading = ReadObserverInput(Moscow());
  ASSERT_EQ(reading.error, std::nullopt);
  ASSERT_TRUE(reading.input.has_value());
  const ObserverInput& input = *reading.input;
  EXPECT_EQ(input.day, 15);
  EXPECT_EQ(input.month, 12);
  EXPECT_EQ(input.year, 2009);
  EXPECT_EQ(input.latitude, 55.75);
  EXPECT_EQ(input.longitude, 37 + 37 / 60.0);
  EXPECT_EQ(input.longitudeHours, (37 + 37 / 60.0) / 15);
  EXPECT_EQ(input.zone, 3);
  EXPECT_EQ(input.summerTime, 0);
  EXPECT_EQ(input.clockOffset, 3);
  EXPECT_EQ(input.twilightAltitude, -6);
  EXPECT_FALSE(reading.numbers.isLeap);
  EXPECT_EQ(reading.numbers.dayOfYear, 349);
  EXPECT_EQ(reading.numbers.julianNoon, 2455181);
  EXPECT_EQ(reading.numbers.daysFromEpoch, 2455181 - 0.5 - 2451545);
  // Both minutes were typed, so nothing is written into the fields.
  EXPECT_EQ(reading.effects, Join({HideResultPictures, {Hide(Picture::DayBanner)}}));
}

TEST(ReadObserverInput, SouthAndWestAreNegative) {
  const ObserverReading south = ReadObserverInput(Moscow({{Field::LatitudeDegrees, "33"},
                                                          {Field::LatitudeMinutes, "52"},
                                                          {Field::LatitudeName, "S"},
                                                          {Field::LongitudeDegrees, "151"},
                                                          {Field::LongitudeMinutes, "13"},
                                                          {Field::Zone, "10"}}));
  ASSERT_TRUE(south.input.has_value());
  EXPECT_EQ(south.input->latitude, -(33 + 52 / 60.0));
  EXPECT_EQ(south.input->longitude, 151 + 13 / 60.0);

  const ObserverReading west = ReadObserverInput(Moscow({{Field::LongitudeDegrees, "74"},
                                                         {Field::LongitudeMinutes, "06"},
                                                         {Field::LongitudeName, "W"},
                                                         {Field::Zone, "-5"},
                                                         {Field::SummerTime, "1"}}));
  ASSERT_TRUE(west.input.has_value());
  EXPECT_EQ(west.input->longitude, -(74 + 6 / 60.0));
  EXPECT_EQ(west.input->longitudeHours, -(74 + 6 / 60.0) / 15);
  EXPECT_EQ(west.input->zone, -5);
  EXPECT_EQ(west.input->summerTime, 1);
  EXPECT_EQ(west.input->clockOffset, -4);
}

struct ReadingCase {
  const char* name;
  std::vector<Edit> edits;
  std::optional<InputError> expected;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

std::string NameOf(const testing::TestParamInfo<ReadingCase>& info) { return info.param.name; }

class ReadingOutcome : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingOutcome, IsTheFirstFailingTest) {
  const ObserverReading reading = ReadObserverInput(Moscow(GetParam().edits));
  EXPECT_EQ(reading.error, GetParam().expected);
  EXPECT_EQ(reading.input.has_value(), !GetParam().expected.has_value());
}

// Expected values: worked out by hand from the documented order of the validation tests, not taken
// from the program's output. Each case carries its failure and the next one down, so the earlier
// test must win.
const std::vector<ReadingCase> PrecedenceCases = {
    {"empty_day", {{Field::Day, ""}, {Field::LatitudeDegrees, ""}}, InputError::IncompleteDate},
    {"empty_month", {{Field::Month, ""}, {Field::LatitudeDegrees, ""}}, InputError::IncompleteDate},
    {"empty_year", {{Field::Year, ""}, {Field::LatitudeDegrees, ""}}, InputError::IncompleteDate},
    {"empty_latitude",
     {{Field::LatitudeDegrees, ""}, {Field::LongitudeDegrees, ""}},
     InputError::NoLatitude},
    {"empty_longitude",
     {{Field::LongitudeDegrees, ""}, {Field::Zone, ""}},
     InputError::NoLongitude},
    {"empty_zone", {{Field::Zone, ""}, {Field::LatitudeName, ""}}, InputError::NoZone},
    {"empty_latitude_letter",
     {{Field::LatitudeName, ""}, {Field::LongitudeName, ""}},
     InputError::NoLatitudeName},
    {"empty_longitude_letter",
     {{Field::LongitudeName, ""}, {Field::Day, "1a"}},
     InputError::NoLongitudeName},
    {"unfiltered_day", {{Field::Day, "1a"}, {Field::Zone, "13"}}, InputError::NotANumber},
    {"clock_offset_13",
     {{Field::Zone, "12"}, {Field::SummerTime, "1"}},
     InputError::TimeCorrections},
    {"zone_too_far_east",
     {{Field::Zone, "5"}, {Field::CivilAltitude, "7"}},
     InputError::ZoneTooFarEast},
    {"twilight_7",
     {{Field::CivilAltitude, "7"}, {Field::Month, "2"}, {Field::Day, "30"}},
     InputError::BadTwilightAltitude},
    {"february_30",
     {{Field::Month, "2"}, {Field::Day, "30"}, {Field::LatitudeDegrees, "91"}},
     InputError::FebruaryOver29},
    {"april_31",
     {{Field::Month, "4"}, {Field::Day, "31"}, {Field::LatitudeDegrees, "91"}},
     InputError::AprilOver30},
    {"june_31",
     {{Field::Month, "6"}, {Field::Day, "31"}, {Field::LatitudeDegrees, "91"}},
     InputError::JuneOver30},
    {"september_31",
     {{Field::Month, "9"}, {Field::Day, "31"}, {Field::LatitudeDegrees, "91"}},
     InputError::SeptemberOver30},
    {"november_31",
     {{Field::Month, "11"}, {Field::Day, "31"}, {Field::LatitudeDegrees, "91"}},
     InputError::NovemberOver30},
    {"latitude_91",
     {{Field::LatitudeDegrees, "91"},
      {Field::LongitudeDegrees, "180"},
      {Field::LongitudeMinutes, "30"},
      {Field::Zone, "11"}},
     InputError::BadLatitude},
    {"longitude_180_30",
     {{Field::LongitudeDegrees, "180"},
      {Field::LongitudeMinutes, "30"},
      {Field::Zone, "11"},
      {Field::Year, "40001"}},
     InputError::BadLongitude},
    {"longitude_180_30_before_day_of_year_beyond_16_bits",
     {{Field::LongitudeDegrees, "180"},
      {Field::LongitudeMinutes, "30"},
      {Field::Zone, "11"},
      {Field::Day, "32434"}},
     InputError::BadLongitude},
    {"longitude_180_30_before_275_months_beyond_16_bits",
     {{Field::LongitudeDegrees, "180"},
      {Field::LongitudeMinutes, "30"},
      {Field::Zone, "11"},
      {Field::Month, "120"}},
     InputError::BadLongitude},
    {"year_beyond_16_bits",
     {{Field::Year, "40001"}, {Field::Month, "2"}, {Field::Day, "29"}},
     InputError::DateOutOfRange},
    {"29_february_2009", {{Field::Month, "2"}, {Field::Day, "29"}}, InputError::NotLeapYear},
};

INSTANTIATE_TEST_SUITE_P(Precedence, ReadingOutcome, testing::ValuesIn(PrecedenceCases), NameOf);

TEST(ReadObserverInput, PrecedenceCasesCoverEveryErrorInOrder) {
  int next = 0;
  for (const ReadingCase& c : PrecedenceCases) {
    const int error = static_cast<int>(*c.expected);
    EXPECT_TRUE(error == next || error == next - 1) << c.name;
    if (error == next) ++next;
  }
  EXPECT_EQ(next, InputErrorCount);
}

const std::string FarTooManyNines(400, '9');

// Expected values: worked out by hand from the documented time-correction rules, not taken from the
// program's output.
const std::vector<ReadingCase> CorrectionCases = {
    {"30E_zone_4",
     {{Field::LongitudeDegrees, "30"}, {Field::LongitudeMinutes, "00"}, {Field::Zone, "4"}},
     std::nullopt},
    {"30E_zone_5",
     {{Field::LongitudeDegrees, "30"}, {Field::LongitudeMinutes, "00"}, {Field::Zone, "5"}},
     InputError::ZoneTooFarEast},
    {"30E_zone_0",
     {{Field::LongitudeDegrees, "30"}, {Field::LongitudeMinutes, "00"}, {Field::Zone, "0"}},
     std::nullopt},
    {"30E_zone_minus_1",
     {{Field::LongitudeDegrees, "30"}, {Field::LongitudeMinutes, "00"}, {Field::Zone, "-1"}},
     InputError::TimeCorrections},
    {"30E_zone_4_summer_1",
     {{Field::LongitudeDegrees, "30"},
      {Field::LongitudeMinutes, ""},
      {Field::Zone, "4"},
      {Field::SummerTime, "1"}},
     std::nullopt},
    {"180E_zone_12_summer_1",
     {{Field::LongitudeDegrees, "180"},
      {Field::LongitudeMinutes, "00"},
      {Field::Zone, "12"},
      {Field::SummerTime, "1"}},
     InputError::TimeCorrections},
    {"180E_zone_11_summer_1",
     {{Field::LongitudeDegrees, "180"},
      {Field::LongitudeMinutes, "00"},
      {Field::Zone, "11"},
      {Field::SummerTime, "1"}},
     std::nullopt},
    {"200E_zone_12_fails_before_the_longitude_test",
     {{Field::LongitudeDegrees, "200"}, {Field::LongitudeMinutes, "00"}, {Field::Zone, "12"}},
     InputError::TimeCorrections},
    {"170W_zone_minus_13_summer_1",
     {{Field::LongitudeDegrees, "170"},
      {Field::LongitudeName, "W"},
      {Field::Zone, "-13"},
      {Field::SummerTime, "1"}},
     InputError::TimeCorrections},
    {"zone_that_would_wrap_to_3", {{Field::Zone, "65539"}}, InputError::TimeCorrections},
    {"zone_below_16_bits", {{Field::Zone, "-32769"}}, InputError::TimeCorrections},
    // At 15 E zone 0 would pass: a number too large for a double must not read as 0.
    {"zone_beyond_the_double_range",
     {{Field::LongitudeDegrees, "15"},
      {Field::LongitudeMinutes, "00"},
      {Field::Zone, FarTooManyNines}},
     InputError::TimeCorrections},
    {"15E_zone_0",
     {{Field::LongitudeDegrees, "15"}, {Field::LongitudeMinutes, "00"}, {Field::Zone, "0"}},
     std::nullopt},
    {"zone_and_summer_time_summing_past_16_bits",
     {{Field::Zone, "32767"}, {Field::SummerTime, "1"}},
     InputError::TimeCorrections},
    {"summer_time_10", {{Field::SummerTime, "10"}}, InputError::TimeCorrections},
    // Within the clock-offset limit, but a summer time of 11 hours: its rising fell at 24 h.
    {"180W_zone_minus_10_summer_time_11",
     {{Field::LongitudeDegrees, "180"},
      {Field::LongitudeMinutes, "00"},
      {Field::LongitudeName, "W"},
      {Field::Zone, "-10"},
      {Field::SummerTime, "11"}},
     InputError::TimeCorrections},
    {"180W_zone_minus_10_summer_time_1",
     {{Field::LongitudeDegrees, "180"},
      {Field::LongitudeMinutes, "00"},
      {Field::LongitudeName, "W"},
      {Field::Zone, "-10"},
      {Field::SummerTime, "1"}},
     std::nullopt},
    {"summer_time_beyond_16_bits", {{Field::SummerTime, "100000"}}, InputError::TimeCorrections},
    {"summer_time_0_written_by_the_year_run", {{Field::SummerTime, "0"}}, std::nullopt},
    {"zone_1_minus_2_reads_as_1", {{Field::Zone, "1-2"}}, std::nullopt},
    {"twilight_minus_7", {{Field::CivilAltitude, "-7"}}, std::nullopt},
    {"twilight_6", {{Field::CivilAltitude, "6"}}, InputError::BadTwilightAltitude},
    {"twilight_67", {{Field::CivilAltitude, "67"}}, InputError::BadTwilightAltitude},
    {"twilight_7_minus", {{Field::CivilAltitude, "7-"}}, InputError::BadTwilightAltitude},
    {"twilight_lone_minus", {{Field::CivilAltitude, "-"}}, InputError::BadTwilightAltitude},
    {"twilight_two_minus", {{Field::CivilAltitude, "--"}}, InputError::BadTwilightAltitude},
    {"twilight_empty", {{Field::CivilAltitude, ""}}, InputError::BadTwilightAltitude},
    {"twilight_beyond_16_bits",
     {{Field::CivilAltitude, "-77777"}},
     InputError::BadTwilightAltitude},
};

INSTANTIATE_TEST_SUITE_P(Corrections, ReadingOutcome, testing::ValuesIn(CorrectionCases), NameOf);

// Expected values: worked out by hand from the documented accepted characters, not taken from the
// program's output.
const std::vector<ReadingCase> UnfilteredCases = {
    {"letter_in_day", {{Field::Day, "1a"}}, InputError::NotANumber},
    {"space_in_month", {{Field::Month, "1 2"}}, InputError::NotANumber},
    {"fraction_in_year", {{Field::Year, "2009.5"}}, InputError::NotANumber},
    {"fraction_in_latitude", {{Field::LatitudeDegrees, "5.5"}}, InputError::NotANumber},
    {"plus_in_longitude", {{Field::LongitudeDegrees, "+37"}}, InputError::NotANumber},
    {"exponent_in_zone", {{Field::Zone, "3e0"}}, InputError::NotANumber},
    {"minus_in_latitude_minutes", {{Field::LatitudeMinutes, "-5"}}, InputError::NotANumber},
    {"cyrillic_in_longitude_minutes",
     {{Field::LongitudeMinutes, "3\u0437"}},
     InputError::NotANumber},
    {"X_as_latitude_letter", {{Field::LatitudeName, "X"}}, InputError::NotANumber},
    {"lower_case_latitude_letter", {{Field::LatitudeName, "s"}}, InputError::NotANumber},
    {"N_as_longitude_letter", {{Field::LongitudeName, "N"}}, InputError::NotANumber},
    {"2_as_summer_time", {{Field::SummerTime, "2"}}, InputError::NotANumber},
    {"minus_5_as_twilight", {{Field::CivilAltitude, "-5"}}, InputError::NotANumber},
    {"invalid_utf8_in_day", {{Field::Day, "1\xFF"}}, InputError::NotANumber},
};

INSTANTIATE_TEST_SUITE_P(Unfiltered, ReadingOutcome, testing::ValuesIn(UnfilteredCases), NameOf);

// Expected values: worked out by hand from the documented place and date tests, not taken from the
// program's output.
const std::vector<ReadingCase> PlaceAndDateCases = {
    {"latitude_90_30_N",
     {{Field::LatitudeDegrees, "90"}, {Field::LatitudeMinutes, "30"}},
     InputError::BadLatitude},
    {"latitude_90_30_S",
     {{Field::LatitudeDegrees, "90"}, {Field::LatitudeMinutes, "30"}, {Field::LatitudeName, "S"}},
     InputError::BadLatitude},
    {"latitude_90_00_N",
     {{Field::LatitudeDegrees, "90"}, {Field::LatitudeMinutes, "00"}},
     std::nullopt},
    {"latitude_90_empty_minutes_S",
     {{Field::LatitudeDegrees, "90"}, {Field::LatitudeMinutes, ""}, {Field::LatitudeName, "S"}},
     std::nullopt},
    {"longitude_180_30_E",
     {{Field::LongitudeDegrees, "180"}, {Field::LongitudeMinutes, "30"}, {Field::Zone, "11"}},
     InputError::BadLongitude},
    {"longitude_180_30_W",
     {{Field::LongitudeDegrees, "180"},
      {Field::LongitudeMinutes, "30"},
      {Field::LongitudeName, "W"},
      {Field::Zone, "-11"}},
     InputError::BadLongitude},
    {"longitude_180_00_E",
     {{Field::LongitudeDegrees, "180"}, {Field::LongitudeMinutes, "00"}, {Field::Zone, "11"}},
     std::nullopt},
    {"30_february_2008",
     {{Field::Month, "2"}, {Field::Day, "30"}, {Field::Year, "2008"}},
     InputError::FebruaryOver29},
    {"30_february_2009", {{Field::Month, "2"}, {Field::Day, "30"}}, InputError::FebruaryOver29},
    {"29_february_2008",
     {{Field::Month, "2"}, {Field::Day, "29"}, {Field::Year, "2008"}},
     std::nullopt},
    {"29_february_2100",
     {{Field::Month, "2"}, {Field::Day, "29"}, {Field::Year, "2100"}},
     std::nullopt},
    {"28_february_2009", {{Field::Month, "2"}, {Field::Day, "28"}}, std::nullopt},
    {"30_april", {{Field::Month, "4"}, {Field::Day, "30"}}, std::nullopt},
    {"31_may", {{Field::Month, "5"}, {Field::Day, "31"}}, std::nullopt},
    {"day_35_of_december_passes", {{Field::Day, "35"}}, std::nullopt},
    // A day or a month of 0 is no date (the day numbers made it the day before the first).
    {"day_0", {{Field::Day, "0"}}, InputError::DateOutOfRange},
    {"day_00", {{Field::Day, "00"}}, InputError::DateOutOfRange},
    {"month_0", {{Field::Month, "0"}, {Field::Day, "15"}}, InputError::DateOutOfRange},
    {"day_0_month_0", {{Field::Month, "0"}, {Field::Day, "0"}}, InputError::DateOutOfRange},
    {"1_january_passes", {{Field::Month, "1"}, {Field::Day, "1"}}, std::nullopt},
    {"longitude_180_30_before_day_0",
     {{Field::LongitudeDegrees, "180"},
      {Field::LongitudeMinutes, "30"},
      {Field::Zone, "11"},
      {Field::Day, "0"}},
     InputError::BadLongitude},
    {"month_13_passes", {{Field::Month, "13"}}, std::nullopt},
    {"minutes_75_pass", {{Field::LatitudeMinutes, "75"}}, std::nullopt},
    {"day_beyond_16_bits", {{Field::Day, "99999"}}, InputError::DateOutOfRange},
    {"month_beyond_16_bits", {{Field::Month, "99999"}}, InputError::DateOutOfRange},
    {"year_beyond_16_bits", {{Field::Year, "40000"}}, InputError::DateOutOfRange},
    // The day numbers' own 16-bit steps in December 2009: the day of the year (day 32433 gives
    // 32767, day 32434 gives 32768) and 275 x month (119 gives 32725, 120 gives 33000).
    {"day_of_year_at_16_bits_passes", {{Field::Day, "32433"}}, std::nullopt},
    {"day_of_year_beyond_16_bits", {{Field::Day, "32434"}}, InputError::DateOutOfRange},
    {"month_119_passes", {{Field::Month, "119"}}, std::nullopt},
    {"month_120_beyond_16_bits", {{Field::Month, "120"}}, InputError::DateOutOfRange},
    {"latitude_beyond_the_double_range",
     {{Field::LatitudeDegrees, FarTooManyNines}},
     InputError::BadLatitude},
    {"latitude_minutes_beyond_the_double_range",
     {{Field::LatitudeMinutes, FarTooManyNines}},
     InputError::BadLatitude},
    {"longitude_beyond_the_double_range",
     {{Field::LongitudeDegrees, FarTooManyNines}},
     InputError::TimeCorrections},
    {"day_beyond_the_double_range", {{Field::Day, FarTooManyNines}}, InputError::DateOutOfRange},
    {"year_beyond_the_double_range", {{Field::Year, FarTooManyNines}}, InputError::DateOutOfRange},
};

INSTANTIATE_TEST_SUITE_P(PlaceAndDate, ReadingOutcome, testing::ValuesIn(PlaceAndDateCases),
                         NameOf);

// A month typed with a leading zero is the same month: its length and leap tests hold for it.
// Expected values: the messages of the month tests, worked out by hand.
const std::vector<ReadingCase> MonthWithLeadingZeroCases = {
    {"30_02_2009", {{Field::Month, "02"}, {Field::Day, "30"}}, InputError::FebruaryOver29},
    {"29_02_2013",
     {{Field::Month, "02"}, {Field::Day, "29"}, {Field::Year, "2013"}},
     InputError::NotLeapYear},
    {"31_04_2010", {{Field::Month, "04"}, {Field::Day, "31"}}, InputError::AprilOver30},
    {"31_06_2010", {{Field::Month, "06"}, {Field::Day, "31"}}, InputError::JuneOver30},
    {"31_09_2010", {{Field::Month, "09"}, {Field::Day, "31"}}, InputError::SeptemberOver30},
    {"31_11_2010", {{Field::Month, "11"}, {Field::Day, "31"}}, InputError::NovemberOver30},
    {"29_02_2012_passes",
     {{Field::Month, "02"}, {Field::Day, "29"}, {Field::Year, "2012"}},
     std::nullopt},
    {"30_04_2010_passes", {{Field::Month, "04"}, {Field::Day, "30"}}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(MonthWithLeadingZero, ReadingOutcome,
                         testing::ValuesIn(MonthWithLeadingZeroCases), NameOf);

TEST(ReadObserverInput, TwilightAltitudeIsTakenAsTyped) {
  const ObserverReading reading = ReadObserverInput(Moscow({{Field::CivilAltitude, "-7"}}));
  ASSERT_TRUE(reading.input.has_value());
  EXPECT_EQ(reading.input->twilightAltitude, -7);
}

TEST(ReadObserverInput, ZoneIsTheLeadingNumberOfItsText) {
  const ObserverReading reading = ReadObserverInput(Moscow({{Field::Zone, "1-2"}}));
  ASSERT_TRUE(reading.input.has_value());
  EXPECT_EQ(reading.input->zone, 1);
  EXPECT_EQ(reading.input->clockOffset, 1);
}

struct EffectsCase {
  const char* name;
  std::vector<Edit> edits;
  ReadPurpose purpose;
  std::optional<InputError> error;
  std::vector<InputEffect> effects;
};

void PrintTo(const EffectsCase& c, std::ostream* os) { *os << c.name; }

class ReadingEffects : public testing::TestWithParam<EffectsCase> {};

TEST_P(ReadingEffects, AreTheWritesAndPicturesOfTheStepsReached) {
  const ObserverReading reading = ReadObserverInput(Moscow(GetParam().edits), GetParam().purpose);
  EXPECT_EQ(reading.error, GetParam().error);
  EXPECT_EQ(reading.effects, GetParam().effects);
}

const std::vector<Edit> NoMinutes = {{Field::LatitudeMinutes, ""}, {Field::LongitudeMinutes, ""}};

std::vector<Edit> NoMinutesAnd(std::vector<Edit> edits) {
  edits.insert(edits.begin(), NoMinutes.begin(), NoMinutes.end());
  return edits;
}

const std::vector<InputEffect> BothMinutesCompleted = Join(
    {{Write00(Field::LongitudeMinutes)}, HideResultPictures, {Write00(Field::LatitudeMinutes)}});

// Expected values: worked out by hand from the documented steps of the reading, not taken from the
// program's output.
const EffectsCase EffectsCases[] = {
    {"empty_year_completes_only_the_longitude_minutes",
     NoMinutesAnd({{Field::Year, ""}}),
     ReadPurpose::Compute,
     InputError::IncompleteDate,
     {Write00(Field::LongitudeMinutes)}},
    {"empty_field_with_minutes_typed_changes_nothing",
     {{Field::LatitudeName, ""}},
     ReadPurpose::Compute,
     InputError::NoLatitudeName,
     {}},
    {"zone_failure_leaves_the_pictures",
     NoMinutesAnd({{Field::Zone, "5"}}),
     ReadPurpose::Compute,
     InputError::ZoneTooFarEast,
     {Write00(Field::LongitudeMinutes)}},
    {"month_failure_leaves_the_pictures",
     NoMinutesAnd({{Field::Month, "11"}, {Field::Day, "31"}}),
     ReadPurpose::Compute,
     InputError::NovemberOver30,
     {Write00(Field::LongitudeMinutes)}},
    {"latitude_failure_leaves_five_pictures_hidden", NoMinutesAnd({{Field::LatitudeDegrees, "91"}}),
     ReadPurpose::Compute, InputError::BadLatitude, BothMinutesCompleted},
    {"longitude_failure_in_the_year_run_is_the_same",
     NoMinutesAnd({{Field::LongitudeDegrees, "181"}, {Field::Zone, "11"}}), ReadPurpose::YearReport,
     InputError::BadLongitude, BothMinutesCompleted},
    {"compute_hides_the_day_banner_again", NoMinutes, ReadPurpose::Compute, std::nullopt,
     Join({BothMinutesCompleted, {Hide(Picture::DayBanner)}})},
    {"compute_leap_failure_after_the_banner",
     NoMinutesAnd({{Field::Month, "2"}, {Field::Day, "29"}}), ReadPurpose::Compute,
     InputError::NotLeapYear, Join({BothMinutesCompleted, {Hide(Picture::DayBanner)}})},
    {"year_run_shows_banner_and_report_button", NoMinutes, ReadPurpose::YearReport, std::nullopt,
     Join({BothMinutesCompleted,
           {ClearFirstLine{}, Show(Picture::DayBanner), Show(Picture::ReportButton)}})},
    {"year_run_leap_failure_keeps_them_shown",
     NoMinutesAnd({{Field::Month, "2"}, {Field::Day, "29"}}), ReadPurpose::YearReport,
     InputError::NotLeapYear,
     Join({BothMinutesCompleted,
           {ClearFirstLine{}, Show(Picture::DayBanner), Show(Picture::ReportButton)}})},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadingEffects, testing::ValuesIn(EffectsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadObserverInput, YearRunReadsTheSameValuesAsCompute) {
  const ObserverReading compute = ReadObserverInput(Moscow(), ReadPurpose::Compute);
  const ObserverReading year = ReadObserverInput(Moscow(), ReadPurpose::YearReport);
  ASSERT_TRUE(compute.input.has_value());
  ASSERT_TRUE(year.input.has_value());
  EXPECT_EQ(year.input->latitude, compute.input->latitude);
  EXPECT_EQ(year.input->longitude, compute.input->longitude);
  EXPECT_EQ(year.input->clockOffset, compute.input->clockOffset);
  EXPECT_EQ(year.input->day, compute.input->day);
  EXPECT_EQ(year.numbers.dayOfYear, compute.numbers.dayOfYear);
  EXPECT_EQ(year.numbers.julianNoon, compute.numbers.julianNoon);
}

// The rising line as the window shows it after a reading.
class RisingLine : public InputEffectsTarget {
 public:
  void setFieldText(Field, const std::string&) override {}
  void setPictureVisible(Picture, bool) override {}
  void setFirstLine(const std::string& text) override { line = text; }
  std::string line = "(untouched)";
};

// Expected values: the documented message texts, each read from the rising line after the case of
// the order above that is refused with it.
TEST(ReadObserverInput, EachRefusalShowsItsMessageInTheRisingLine) {
  const std::pair<std::string_view, std::string_view> messages[] = {
      {"empty_day", "Вы ввели неполные данные!"},
      {"empty_latitude", "Вы не ввели широту!"},
      {"empty_longitude", "Вы не ввели долготу!"},
      {"empty_zone", "Вы не ввели номер часового пояса!"},
      {"empty_latitude_letter", "Вы не ввели наименование широты!"},
      {"empty_longitude_letter", "Вы не ввели наименование долготы!"},
      {"unfiltered_day", "Вы ввели недопустимые символы!"},
      {"clock_offset_13", "Вы ошиблись в поправках времени!"},
      {"zone_too_far_east", "Проверьте, правильно ли вы ввели часовой пояс!"},
      {"twilight_7", "Введите высоту Солнца для сумерек: -6 или -7!"},
      {"february_30", "В феврале не более 29 дней!"},
      {"april_31", "В апреле 30 дней!"},
      {"june_31", "В июне 30 дней!"},
      {"september_31", "В сентябре 30 дней!"},
      {"november_31", "В ноябре 30 дней!"},
      {"latitude_91", "Введите правильно широту!"},
      {"longitude_180_30", "Введите правильно долготу!"},
      {"year_beyond_16_bits", "Введите правильно дату!"},
      {"29_february_2009", "Год не високосный, 28 дней в феврале!"},
  };
  std::vector<InputError> refusals;
  for (const auto& [name, message] : messages) {
    const auto c = std::find_if(PrecedenceCases.begin(), PrecedenceCases.end(),
                                [&](const ReadingCase& p) { return p.name == name; });
    ASSERT_NE(c, PrecedenceCases.end()) << name;
    const ObserverReading reading = ReadObserverInput(Moscow(c->edits));
    RisingLine window;
    ApplyObserverReading(reading, window);
    EXPECT_EQ(window.line, message) << name;
    if (reading.error) refusals.push_back(*reading.error);
  }
  // Every refusal is among them, once.
  std::sort(refusals.begin(), refusals.end());
  EXPECT_EQ(std::unique(refusals.begin(), refusals.end()) - refusals.begin(), InputErrorCount);
}

}  // namespace
}  // namespace ortivo
