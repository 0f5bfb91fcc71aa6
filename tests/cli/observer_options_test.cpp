#include "cli/places/observer_options.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/places/angle_text.h"

namespace ortivo {
namespace {

struct OptionsCase {
  const char* name;
  ObserverOptions options;
  // The field texts in the order of Field, or empty when the options are malformed.
  FieldTexts texts;
  const char* usageErrorPart;  // a piece of the usage message; "" when the options are taken
};

void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

const FieldTexts NoTexts{};

class OptionsTable : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTable, GivesTheFieldTextsOrAUsageMessage) {
  const OptionsCase& c = GetParam();
  const OptionFields fields = FieldTextsOfOptions(c.options);
  if (*c.usageErrorPart == '\0') {
    ASSERT_TRUE(fields.texts.has_value()) << fields.usageError;
    EXPECT_EQ(*fields.texts, c.texts);
    EXPECT_EQ(fields.usageError, "");
  } else {
    EXPECT_FALSE(fields.texts.has_value());
    EXPECT_NE(fields.usageError.find(c.usageErrorPart), std::string::npos) << fields.usageError;
  }
}

// Field order: Day, Month, Year, LatitudeDegrees, LongitudeDegrees, Zone, LatitudeMinutes,
// LongitudeMinutes, LatitudeName, LongitudeName, SummerTime, CivilAltitude.
const OptionsCase Cases[] = {
    {"Moscow",
     {"15.12.2009", "55:45N", "37:37E", "3", false, "-6"},
     {"15", "12", "2009", "55", "37", "3", "45", "37", "N", "E", "", "-6"},
     ""},
    {"SpacesLowerCaseSummerAndCivil7",
     {"1.6.2009", "55 45 n", "37 37 e", "3", true, "-7"},
     {"1", "6", "2009", "55", "37", "3", "45", "37", "N", "E", "1", "-7"},
     ""},
    {"NoMinutesLeaveTheMinutesFieldsEmpty",
     {"05.03.2008", "60N", "30E", "2", false, "-6"},
     {"05", "03", "2008", "60", "30", "2", "", "", "N", "E", "", "-6"},
     ""},
    {"SouthWestAndNegativeZone",
     {"15.12.2009", "33:52S", "70:40W", "-5", false, "-6"},
     {"15", "12", "2009", "33", "70", "-5", "52", "40", "S", "W", "", "-6"},
     ""},
    {"OptionsNotGivenLeaveTheirFieldsEmpty",
     {"", "", "", "", false, "-6"},
     {"", "", "", "", "", "", "", "", "", "", "", "-6"},
     ""},
    {"AnEmptyYearIsPassedOnForTheValidation",
     {"15.12.", "55:45N", "37:37E", "3", false, "-6"},
     {"15", "12", "", "55", "37", "3", "45", "37", "N", "E", "", "-6"},
     ""},
    {"ZoneWithoutLimitKeepsItsLength",
     {"15.12.2009", "55:45N", "37:37E", "40000", false, "-6"},
     {"15", "12", "2009", "55", "37", "40000", "45", "37", "N", "E", "", "-6"},
     ""},
    {"LongitudeLetterInTheLatitude", {"15.12.2009", "55:45E", "37:37E", "3"}, NoTexts, "--lat"},
    {"LatitudeLetterInTheLongitude", {"15.12.2009", "55:45N", "37:37N", "3"}, NoTexts, "--lon"},
    {"TwoLetters", {"15.12.2009", "55:45NS", "37:37E", "3"}, NoTexts, "--lat"},
    {"ThreeDegreeDigitsOfLatitude", {"15.12.2009", "100N", "37:37E", "3"}, NoTexts, "--lat"},
    {"FourDegreeDigitsOfLongitude", {"15.12.2009", "55N", "1000E", "3"}, NoTexts, "--lon"},
    {"SecondsRoundToTheNearestMinute",
     {"15.12.2009", "55:45:10N", "37:37:50E", "3"},
     {"15", "12", "2009", "55", "37", "3", "45", "38", "N", "E", "", "-6"},
     ""},
    {"DecimalDegreesAndDecimalMinutes",
     {"15.12.2009", "55.7558N", "37:37.4E", "3"},
     {"15", "12", "2009", "55", "37", "3", "45", "37", "N", "E", "", "-6"},
     ""},
    {"DegreeAndMinuteSignsKeepWholeNumbersAsTyped",
     {"15.12.2009", "55°05′N", "37°37'E", "3"},
     {"15", "12", "2009", "55", "37", "3", "05", "37", "N", "E", "", "-6"},
     ""},
    {"HalfAMinuteRoundsToEven",
     {"15.12.2009", "55°45′30″N", "37 36 30 E", "3"},
     {"15", "12", "2009", "55", "37", "3", "46", "36", "N", "E", "", "-6"},
     ""},
    {"SignedDecimalDegreesGiveTheLetter",
     {"15.12.2009", "-33.92", "\u221270.67", "-5"},
     {"15", "12", "2009", "33", "70", "-5", "55", "40", "S", "W", "", "-6"},
     ""},
    {"UnsignedDecimalDegreesAreNorthAndEast",
     {"15.12.2009", "59.9999", "+30.5", "2"},
     {"15", "12", "2009", "60", "30", "2", "0", "30", "N", "E", "", "-6"},
     ""},
    {"PlusSignOfZone",
     {"15.12.2009", "55:45N", "37:37E", "+3"},
     {"15", "12", "2009", "55", "37", "3", "45", "37", "N", "E", "", "-6"},
     ""},
    {"UnicodeMinusOfZone",
     {"15.12.2009", "55:45N", "70:40W", "\u22125"},
     {"15", "12", "2009", "55", "70", "-5", "45", "40", "N", "W", "", "-6"},
     ""},
    {"SignAndLetter", {"15.12.2009", "-33:52S", "37:37E", "3"}, NoTexts, "--lat"},
    {"SignOfDegreesAndMinutes", {"15.12.2009", "-33:52", "37:37E", "3"}, NoTexts, "--lat"},
    {"DegreesAndMinutesWithoutALetterLeaveItEmpty",
     {"15.12.2009", "55:45", "37 37", "3"},
     {"15", "12", "2009", "55", "37", "3", "45", "37", "", "", "", "-6"},
     ""},
    {"FractionBeforeTheLastNumber", {"15.12.2009", "55.5:30N", "37:37E", "3"}, NoTexts, "--lat"},
    {"FourNumbers", {"15.12.2009", "55:45:30:10N", "37:37E", "3"}, NoTexts, "--lat"},
    {"TwoPoints", {"15.12.2009", "55.7.5N", "37:37E", "3"}, NoTexts, "--lat"},
    {"MinutesBeyondAnyField",
     {"15.12.2009", "55°9900000000000000000000.5′N", "37:37E", "3"},
     NoTexts,
     "--lat"},
    {"DateWithSlashes", {"15/12/2009", "55:45N", "37:37E", "3"}, NoTexts, "--date"},
    {"DateWithTwoParts", {"15.12", "55:45N", "37:37E", "3"}, NoTexts, "--date"},
    {"FiveDigitYear", {"15.12.20091", "55:45N", "37:37E", "3"}, NoTexts, "--date"},
    {"ThreeDigitDay", {"015.12.2009", "55:45N", "37:37E", "3"}, NoTexts, "--date"},
    {"TwoSignsOfZone", {"15.12.2009", "55:45N", "37:37E", "+-3"}, NoTexts, "--zone"},
    {"FractionalZone", {"15.12.2009", "55:45N", "37:37E", "3.5"}, NoTexts, "--zone"},
    {"CivilEight", {"15.12.2009", "55:45N", "37:37E", "3", false, "-8"}, NoTexts, "--civil"},
    {"CivilThreeCharacters",
     {"15.12.2009", "55:45N", "37:37E", "3", false, "-66"},
     NoTexts,
     "--civil"},
};

INSTANTIATE_TEST_SUITE_P(Cli, OptionsTable, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts that a field takes but the validation refuses are passed on, for the window's message.
TEST(Options, CivilSixWithoutMinusIsTheValidationsToRefuse) {
  const OptionFields fields =
      FieldTextsOfOptions({"15.12.2009", "55:45N", "37:37E", "3", false, "6"});
  ASSERT_TRUE(fields.texts.has_value());
  EXPECT_EQ(TextOf(*fields.texts, Field::CivilAltitude), "6");
}

// Minutes beyond any field would lose their whole number in the double's last digits.
TEST(Options, AnAngleBeyondAnyFieldIsNoAngle) {
  EXPECT_FALSE(ReadAngleText("55°9900000000000000000000.5′N", 'N', 'S').has_value());
  EXPECT_FALSE(ReadAngleText("999:60.5", 'N', 'S').has_value());
  const std::optional<AngleTexts> widest = ReadAngleText("999:59.4", 'E', 'W');
  ASSERT_TRUE(widest.has_value());
  EXPECT_EQ(widest->degrees + ":" + widest->minutes, "999:59");
}

TEST(Options, TheMessageQuotesTheWholeOption) {
  const OptionFields fields = FieldTextsOfOptions({"15.12.2009", "55:45E", "37:37E", "3"});
  EXPECT_NE(fields.usageError.find("--lat «55:45E»"), std::string::npos) << fields.usageError;
}

}  // namespace
}  // namespace ortivo
