// What a person or a script types and what a file of places holds, run through the whole command:
// dates that do not exist and rows that leave the calendar are refused before the first row, the
// forms Russian users type are taken, a file of places that is a folder, unreadable, empty or too
// long ends with a message, and its names reach no output raw.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/options/system_error_text.h"
#include "cli/places/places_file.h"

namespace ortivo {
namespace {

const std::vector<std::string> Moscow = {"--lat", "55:45N", "--lon", "37:37E", "--zone", "3"};

CommandOutput RunOrtivo(std::vector<std::string> arguments, std::istream* input = nullptr) {
  arguments.insert(arguments.begin(), "ortivo");
  CommandContext context;
  context.input = input;
  return RunCommandLine(arguments, context);
}

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  const char* message;  // the whole standard error, or (status 2) a piece of it
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// Nothing is written before the refusal: not a row, not a header.
TEST_P(Refusal, ComesAloneWithItsStatus) {
  const RefusalCase& c = GetParam();
  const CommandOutput output = RunOrtivo(c.arguments);
  EXPECT_EQ(output.status, c.status) << output.err;
  EXPECT_EQ(output.out, "");
  if (c.status == ExitUsage) {
    EXPECT_NE(output.err.find(c.message), std::string::npos) << output.err;
  } else {
    EXPECT_EQ(output.err, c.message);
  }
}

// Expected values: the window's messages for each month, worked out by hand from the calendar.
const RefusalCase DateCases[] = {
    {"ThirtyFirstOfFebruary", With({"day", "--date", "31.02.2009"}, Moscow), 1,
     "В феврале не более 29 дней!\n"},
    {"TwentyNinthOfFebruaryInACommonYear", With({"day", "--date", "29.02.2013"}, Moscow), 1,
     "Год не високосный, 28 дней в феврале!\n"},
    {"ThirtyFirstOfApril", With({"day", "--date", "31.04.2010"}, Moscow), 1, "В апреле 30 дней!\n"},
    {"ThirtyFirstOfJune", With({"day", "--date", "31.06.2010"}, Moscow), 1, "В июне 30 дней!\n"},
    {"TwentyNinthOfFebruary1900", With({"day", "--date", "29.02.1900"}, Moscow), 1,
     "Год не високосный, 28 дней в феврале!\n"},
    {"TwentyNinthOfFebruary2100", With({"day", "--date", "29.2.2100"}, Moscow), 1,
     "Год не високосный, 28 дней в феврале!\n"},
    {"TwentyNinthOfFebruary1900InTheTable",
     With({"year", "--format", "csv", "--date", "29.02.1900"}, Moscow), 1,
     "Год не високосный, 28 дней в феврале!\n"},
    {"TwentyNinthOfFebruary2100OnThePage",
     With({"year", "-o", "-", "--date", "29.02.2100"}, Moscow), 1,
     "Год не високосный, 28 дней в феврале!\n"},
    {"ThirtyFirstOfAprilInTheTable",
     With({"year", "--format", "csv", "--date", "31.04.2010"}, Moscow), 1, "В апреле 30 дней!\n"},
    {"YearOfTwoDigits", With({"day", "--date", "15.12.09"}, Moscow), 2,
     "--date «15.12.09»: год пишется четырьмя цифрами"},
    {"YearOfOneDigit", With({"year", "--format", "csv", "--date", "15.12.9"}, Moscow), 2,
     "--date «15.12.9»: год пишется четырьмя цифрами"},
    {"YearOfTwoDigitsInARow", With({"day", "--from", "1.1.10", "--days", "2"}, Moscow), 2,
     "--from «1.1.10»: год пишется четырьмя цифрами"},
    {"BadFirstDayOfARowIsNamed", With({"day", "--from", "31.02.2010", "--to", "2.3.2010"}, Moscow),
     1, "--from «31.02.2010»: В феврале не более 29 дней!\n"},
    {"BadLastDayOfARowIsNamed", With({"day", "--from", "1.4.2010", "--to", "31.04.2010"}, Moscow),
     1, "--to «31.04.2010»: В апреле 30 дней!\n"},
    {"RowBeyondTheCalendar", With({"day", "--from", "25.12.9999", "--days", "14"}, Moscow), 2,
     "--from «25.12.9999» --days 14: ряд дат заходит за 31.12.9999"},
    {"RowBeyondTheCalendarFromTheDate",
     With({"day", "--date", "31.12.9999", "--days", "2"}, Moscow), 2,
     "--date «31.12.9999» --days 2: ряд дат заходит за 31.12.9999"},
    {"RowLongerThanDaysMay", With({"day", "--from", "1.1.2000", "--to", "1.1.9999"}, Moscow), 2,
     "--from «1.1.2000» --to «1.1.9999»: ряд дат длиннее 100000 дней"},
    {"RowOneDayTooLong", With({"day", "--from", "1.1.2000", "--to", "16.10.2273"}, Moscow), 2,
     "ряд дат длиннее 100000 дней"},
};

INSTANTIATE_TEST_SUITE_P(Dates, Refusal, ::testing::ValuesIn(DateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Expected values: the warning of each minutes field, as whole minutes of 60 draw it.
const RefusalCase AngleCases[] = {
    {"SecondsOf99",
     With({"day", "--date", "15.6.2009", "--lat", "59:56:99N"}, {"--lon", "30:18E", "--zone", "3"}),
     1, "Три тысячи чертей!\nВ 1 градусе не более 60 минут!\n"},
    {"SecondsOf60",
     With({"day", "--date", "15.6.2009", "--lat", "59:56:60N"}, {"--lon", "30:18E", "--zone", "3"}),
     1, "Три тысячи чертей!\nВ 1 градусе не более 60 минут!\n"},
    {"DecimalMinutesOf60",
     With({"day", "--date", "15.6.2009", "--lat", "59:60.4N"}, {"--lon", "30:18E", "--zone", "3"}),
     1, "Три тысячи чертей!\nВ 1 градусе не более 60 минут!\n"},
    {"LongitudeSecondsOf75",
     With({"day", "--date", "15.6.2009", "--lat", "59:56N"}, {"--lon", "30:18:75E", "--zone", "3"}),
     1, "Гром и молния!\nВ 1 градусе не более 60 минут!\n"},
    {"MinutesOf60WithSeconds",
     With({"day", "--date", "15.6.2009", "--lat", "59:60:10N"}, {"--lon", "30:18E", "--zone", "3"}),
     1, "Три тысячи чертей!\nВ 1 градусе не более 60 минут!\n"},
};

INSTANTIATE_TEST_SUITE_P(Angles, Refusal, ::testing::ValuesIn(AngleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Messages that say what is wrong, worked out by hand from the options.
const RefusalCase MessageCases[] = {
    {"JsonAgainstCsv", With({"day", "--json", "--format", "csv"}, Moscow), 2,
     "--json и --format csv противоречат друг другу"},
    // The window would first find zone 12 wrong for a longitude past 180.
    {"LongitudePast180",
     {"day", "--date", "15.12.2009", "--lat", "55:45N", "--lon", "180:01E", "--zone", "12"},
     1,
     "Введите правильно долготу!\n"},
    {"LongitudePast180West",
     {"day", "--date", "15.12.2009", "--lat", "55:45N", "--lon", "180:01W", "--zone", "-12"},
     1,
     "Введите правильно долготу!\n"},
    {"DateTheZoneSkipped",
     {"day", "--date", "30.12.2011", "--lat", "13:50S", "--lon", "171:45W", "--tz", "Pacific/Apia"},
     1,
     "В поясе Pacific/Apia этой даты не было: часы перевели через весь день!\n"},
};

INSTANTIATE_TEST_SUITE_P(Messages, Refusal, ::testing::ValuesIn(MessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The edges those messages leave alone: 180 degrees itself, and the days around Apia's skip.
TEST(Messages, LeaveTheirEdgesComputed) {
  const std::vector<std::vector<std::string>> computed = {
      {"day", "--date", "15.12.2009", "--lat", "55:45N", "--lon", "180:00E", "--zone", "12"},
      {"day", "--date", "29.12.2011", "--lat", "13:50S", "--lon", "171:45W", "--tz",
       "Pacific/Apia"},
      {"day", "--date", "31.12.2011", "--lat", "13:50S", "--lon", "171:45W", "--tz",
       "Pacific/Apia"},
  };
  for (const std::vector<std::string>& arguments : computed) {
    const CommandOutput output = RunOrtivo(arguments);
    EXPECT_EQ(output.status, ExitOk) << arguments[2] << arguments[6] << ": " << output.err;
  }
  // A precise angle it has not says so in one word.
  const CommandOutput polar = RunOrtivo({"day", "--date", "21.12.2009", "--lat", "70:00N", "--lon",
                                         "25:00E", "--zone", "2", "--precise"});
  EXPECT_NE(polar.out.find("\nАзимут захода (точный расчёт): нет\n"), std::string::npos)
      << polar.out;
}

// The reasons the Linux program never meets but Windows and a held lock do, in the Russian words
// of the other reasons rather than the C library's English.
TEST(SystemReasons, AreRussianWhereWindowsGivesThem) {
  const std::pair<int, const char*> cases[] = {
      {EEXIST, "Файл существует"},  // a folder asked for where a file stands
      {EAGAIN, "Ресурс временно недоступен"},
      {ENOTDIR, "Это не каталог"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(SystemErrorText(error), text) << error;
}

std::size_t Occurrences(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

// A year under tzdata's zone leaves out the date its clock skipped (Apia went from 29 December 2011
// to 31 December): 30 of December's 31 dates from the 1st; a fixed zone keeps every date.
TEST(YearTables, LeaveOutTheDateTheZoneSkipped) {
  struct Case {
    std::vector<std::string> clock;
    std::vector<std::string> format;
    std::string day;  // a piece of each day's record
    std::size_t days;
    bool hasThe30th;
  };
  const Case cases[] = {
      {{"--tz", "Pacific/Apia"}, {"--format", "csv"}, "\n2011-12-", 30, false},
      {{"--tz", "Pacific/Apia"}, {"--format", "csv", "--precise"}, "\n2011-12-", 30, false},
      {{"--tz", "Pacific/Apia"}, {"--format", "ics"}, "SUMMARY:Восход солнца", 30, false},
      {{"--zone", "-10"}, {"--format", "csv"}, "\n2011-12-", 31, true},
      {{"--zone", "-10"}, {"--format", "ics"}, "SUMMARY:Восход солнца", 31, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"year",   "--date", "1.12.2011", "--lat",
                                          "13:50S", "--lon",  "171:45W"};
    arguments.insert(arguments.end(), c.clock.begin(), c.clock.end());
    arguments.insert(arguments.end(), c.format.begin(), c.format.end());
    const CommandOutput output = RunOrtivo(arguments);
    const std::string name = c.clock[1] + " " + c.format[1];
    EXPECT_EQ(output.status, ExitOk) << name << ": " << output.err;
    EXPECT_EQ(Occurrences(output.out, c.day), c.days) << name;
    EXPECT_EQ(output.out.find("\n2011-12-30,") != std::string::npos, c.hasThe30th) << name;
  }
}

struct SameCase {
  const char* name;
  std::vector<std::string> typed;
  std::vector<std::string> plain;  // what it means, in the plain form
};

void PrintTo(const SameCase& c, std::ostream* os) { *os << c.name; }

class TypedForm : public ::testing::TestWithParam<SameCase> {};

TEST_P(TypedForm, GivesTheAnswerOfThePlainForm) {
  const CommandOutput typed = RunOrtivo(GetParam().typed);
  const CommandOutput plain = RunOrtivo(GetParam().plain);
  ASSERT_EQ(plain.status, ExitOk) << plain.err;
  EXPECT_EQ(typed.status, ExitOk) << typed.err;
  EXPECT_EQ(typed.out, plain.out);
}

const std::vector<std::string> Petersburg = {"--lon", "30:18E", "--zone", "3"};

const SameCase SameCases[] = {
    {"IsoDate", With({"day", "--date", "2009-12-15"}, Moscow),
     With({"day", "--date", "15.12.2009"}, Moscow)},
    {"IsoDateInJson", With({"day", "--json", "--date", "2009-06-05"}, Moscow),
     With({"day", "--json", "--date", "5.6.2009"}, Moscow)},
    {"IsoFromAndTo", With({"day", "--from", "2009-12-30", "--to", "2010-01-02"}, Moscow),
     With({"day", "--from", "30.12.2009", "--to", "2.1.2010"}, Moscow)},
    {"IsoDateOfTheTable", With({"year", "--format", "csv", "--date", "2009-12-20"}, Moscow),
     With({"year", "--format", "csv", "--date", "20.12.2009"}, Moscow)},
    {"PaddedDate", With({"day", "--date", " 15.12.2009 "}, Moscow),
     With({"day", "--date", "15.12.2009"}, Moscow)},
    {"DecimalComma", With({"day", "--date", "15.6.2009", "--lat", "59,9333"}, Petersburg),
     With({"day", "--date", "15.6.2009", "--lat", "59.9333"}, Petersburg)},
    {"DecimalCommaWithLetter",
     With({"day", "--date", "15.6.2009", "--lat", "59,9333N"}, Petersburg),
     With({"day", "--date", "15.6.2009", "--lat", "59.9333N"}, Petersburg)},
    {"CyrillicNorthAndEast",
     {"day", "--date", "15.6.2009", "--lat", "59:56С", "--lon", "30:18В", "--zone", "3"},
     {"day", "--date", "15.6.2009", "--lat", "59:56N", "--lon", "30:18E", "--zone", "3"}},
    {"CyrillicSouthAndWestInLowerCase",
     {"day", "--date", "15.12.2009", "--lat", "34:36ю", "--lon", "58:22з", "--zone", "-4"},
     {"day", "--date", "15.12.2009", "--lat", "34:36S", "--lon", "58:22W", "--zone", "-4"}},
    {"CyrillicLetterAfterASpace",
     {"day", "--date", "15.12.2009", "--lat", "33°52′ Ю", "--lon", "151°12′ В", "--zone", "10"},
     {"day", "--date", "15.12.2009", "--lat", "33:52S", "--lon", "151:12E", "--zone", "10"}},
    {"PaddedValues",
     {"day", "--date", "15.6.2009", "--lat", " 59:56N ", "--lon", "\t30:18E ", "--zone", " 3 "},
     {"day", "--date", "15.6.2009", "--lat", "59:56N", "--lon", "30:18E", "--zone", "3"}},
    {"PaddedPlacesOfTheTable",
     {"year", "--format", "csv", "--date", "30.12.2009", "--lat", "55:45N ", "--lon", " 37:37E",
      "--zone", "+3 "},
     With({"year", "--format", "csv", "--date", "30.12.2009"}, Moscow)},
};

INSTANTIATE_TEST_SUITE_P(Forms, TypedForm, ::testing::ValuesIn(SameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The rising azimuth is counted from the north point in both hemispheres, and says so.
// Expected values: the documented azimuth of 33° 52' S on 15 December 2009.
TEST(CommandAzimuth, IsCountedFromTheNorthPointInTheSouth) {
  const std::vector<std::string> sydney = {"--lat", "33:52S", "--lon", "151:12E", "--zone", "10"};
  const CommandOutput day =
      RunOrtivo(With({"day", "--date", "15.12.2009", "--separator", ","}, sydney));
  EXPECT_NE(day.out.find("Азимут восхода N 118,41 град E\n"), std::string::npos) << day.out;
  const CommandOutput page =
      RunOrtivo(With({"year", "--date", "15.12.2009", "--separator", ",", "-o", "-"}, sydney));
  EXPECT_NE(page.out.find("<td><h3 align=center>N 118,41 E</td></tr>"), std::string::npos);
  EXPECT_EQ(page.out.find(">S "), std::string::npos);
}

// A stream whose reading fails, as a closed descriptor or a folder does.
class FailingInput : public std::streambuf {
 protected:
  int_type underflow() override { throw std::ios_base::failure("read failed"); }
};

struct PlacesCase {
  const char* name;
  std::vector<std::string> arguments;  // with --places - where the text below is the input
  std::string input;
  int status;
  const char* errPart;
  const char* outPart;  // "" for no output at all
};

void PrintTo(const PlacesCase& c, std::ostream* os) { *os << c.name; }

class PlacesInput : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(PlacesInput, EndsWithAMessage) {
  const PlacesCase& c = GetParam();
  std::istringstream input(c.input);
  const CommandOutput output = RunOrtivo(c.arguments, &input);
  EXPECT_EQ(output.status, c.status) << output.err;
  EXPECT_NE(output.err.find(c.errPart), std::string::npos) << output.err;
  if (*c.outPart == '\0') {
    EXPECT_EQ(output.out, "");
  } else {
    EXPECT_NE(output.out.find(c.outPart), std::string::npos) << output.out;
  }
}

const std::string Place = "Москва;55:45N;37:37E;3\n";
const std::string Longest = "#" + std::string(LongestPlaceLine - 1, 'x') + "\n";
const std::string TooLong = "#" + std::string(LongestPlaceLine, 'x') + "\n";
const std::string LongestCrLf = "#" + std::string(LongestPlaceLine - 1, 'x') + "\r\n";
const std::string TooLongCrLf = "#" + std::string(LongestPlaceLine, 'x') + "\r\n";

const PlacesCase PlacesCases[] = {
    {"NullDevice",
     {"day", "--date", "15.12.2009", "--places", "/dev/null"},
     "",
     1,
     "ortivo: в --places «/dev/null» нет ни одного места\n",
     ""},
    {"NullDeviceForTheTable",
     {"year", "--format", "csv", "--date", "15.12.2009", "--places", "/dev/null"},
     "",
     1,
     "нет ни одного места",
     ""},
    {"EmptyInput",
     {"day", "--date", "15.12.2009", "--places", "-"},
     "",
     1,
     "в --places «-» нет ни одного места",
     ""},
    {"OnlyComments",
     {"year", "--format", "ics", "--date", "30.12.2009", "--places", "-"},
     "# none\n\n  \r\n",
     1,
     "нет ни одного места",
     ""},
    {"Folder", {"day", "--date", "15.12.2009", "--places", "/"}, "", 2, "папка", ""},
    {"Missing",
     {"day", "--date", "15.12.2009", "--places", "/nonexistent/places.txt"},
     "",
     2,
     "не удалось открыть --places",
     ""},
    {"LineTooLongStopsTheReading",
     {"day", "--date", "15.12.2009", "--places", "-", "--json"},
     Place + TooLong + Place,
     1,
     "ortivo: строка 2: длиннее 4096 байт",
     "\"line\":2"},
    {"LineTooLongWithoutALineFeed",
     {"day", "--date", "15.12.2009", "--places", "-"},
     std::string(3 * LongestPlaceLine, '\0'),
     1,
     "строка 1: длиннее 4096 байт",
     ""},
    {"LongestLineIsRead",
     {"day", "--date", "15.12.2009", "--places", "-", "--format", "csv"},
     Longest + Place,
     0,
     "",
     "Москва,2009-12-15"},
    {"LongestCrLfLineIsRead",
     {"day", "--date", "15.12.2009", "--places", "-", "--format", "csv"},
     LongestCrLf + Place,
     0,
     "",
     "Москва,2009-12-15"},
    {"CrLfLineTooLongStopsTheReading",
     {"day", "--date", "15.12.2009", "--places", "-"},
     Place + TooLongCrLf + Place,
     1,
     "строка 2: длиннее 4096 байт",
     "Москва, 15.12.2009"},
};

INSTANTIATE_TEST_SUITE_P(Places, PlacesInput, ::testing::ValuesIn(PlacesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The line after a line too long is not read: its place has no record.
TEST(PlacesInput, NothingAfterALineTooLong) {
  std::istringstream input(Place + TooLong + "Мурманск;68.97;33.08;3\n");
  const CommandOutput output =
      RunOrtivo({"day", "--date", "15.12.2009", "--places", "-", "--format", "csv"}, &input);
  EXPECT_NE(output.out.find("Москва,"), std::string::npos);
  EXPECT_EQ(output.out.find("Мурманск"), std::string::npos);
}

TEST(PlacesInput, AFailingReadIsAMessageNotAnAbort) {
  for (const char* command : {"day", "year"}) {
    FailingInput failing;
    std::istream input(&failing);
    std::vector<std::string> arguments = {command, "--date", "15.12.2009", "--places", "-"};
    if (std::string(command) == "year") arguments.insert(arguments.end(), {"--format", "csv"});
    const CommandOutput output = RunOrtivo(arguments, &input);
    EXPECT_EQ(output.status, ExitUsage) << command;
    EXPECT_EQ(output.err, "ortivo: не удалось прочитать --places «-»\n") << command;
  }
}

// Bytes a terminal obeys and bytes that are not UTF-8 in a name, in every output.
// Expected values: the escaping of values in messages (\xNN), applied to the name.
TEST(PlacesNames, ReachNoOutputRaw) {
  // With the right-to-left override and the line separator, which a terminal obeys unseen.
  const std::string raw = "A\x1b[2J\x07\x01\xff\xe2\x80\xae\xe2\x80\xa8";
  const std::string shown = "A\\x1B[2J\\x07\\x01\\xFF\\xE2\\x80\\xAE\\xE2\\x80\\xA8";
  const std::string doubled =
      "A\\\\x1B[2J\\\\x07\\\\x01\\\\xFF\\\\xE2\\\\x80\\\\xAE\\\\xE2\\\\x80\\\\xA8";
  const std::string places = raw + ";55:45N;37:37E;3\n";
  struct Output {
    std::vector<std::string> arguments;
    std::string name;  // the name as this format writes it
  };
  const Output outputs[] = {
      {{"day", "--date", "15.12.2009", "--places", "-"}, shown + ", 15.12.2009\n"},
      {{"day", "--date", "15.12.2009", "--places", "-", "--json"}, "\"place\":\"" + doubled + "\""},
      {{"day", "--date", "15.12.2009", "--places", "-", "--format", "csv"}, shown + ","},
      {{"year", "--date", "30.12.2009", "--places", "-", "--format", "csv"}, shown + ","},
      {{"year", "--date", "30.12.2009", "--places", "-", "--format", "ics"},
       "LOCATION:" + doubled + "\\,"},
  };
  for (const Output& o : outputs) {
    std::istringstream input(places);
    const CommandOutput output = RunOrtivo(o.arguments, &input);
    EXPECT_EQ(output.status, ExitOk) << output.err;
    EXPECT_NE(output.out.find(o.name), std::string::npos) << output.out.substr(0, 400);
    for (const char c : output.out) {
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte >= 0x20 || c == '\n' || c == '\r') << o.arguments[0] << " " << int(byte);
      EXPECT_NE(byte, 0xFF);
    }
    for (const char* unseen : {"\xe2\x80\xae", "\xe2\x80\xa8"}) {
      EXPECT_EQ(output.out.find(unseen), std::string::npos) << o.arguments[0];
    }
  }
}

// Every day of a row in the first century is computed: the row's own dates keep four digits.
TEST(DateRows, ARowInTheFirstCenturyIsComputedWhole) {
  const CommandOutput output =
      RunOrtivo(With({"day", "--from", "1.1.0001", "--days", "3", "--format", "csv"}, Moscow));
  EXPECT_EQ(output.status, ExitOk) << output.err;
  for (const char* date : {"\n0001-01-01,", "\n0001-01-02,", "\n0001-01-03,"}) {
    EXPECT_NE(output.out.find(date), std::string::npos) << date << output.out;
  }
}

// The refusal of a line names its zone as the messages name a value.
TEST(PlacesNames, ReachNoRefusalRaw) {
  std::istringstream input("X;55:45N;37:37E;Europe/\x1b\xff;1\n");
  const CommandOutput output =
      RunOrtivo({"day", "--date", "15.12.2009", "--places", "-", "--json"}, &input);
  EXPECT_EQ(output.status, ExitRefused);
  EXPECT_NE(output.out.find("Europe/\\\\x1B\\\\xFF"), std::string::npos) << output.out;
  EXPECT_NE(output.err.find("Europe/\\x1B\\xFF"), std::string::npos) << output.err;
  for (const std::string* text : {&output.out, &output.err}) {
    EXPECT_EQ(text->find_first_of("\x1b\xff"), std::string::npos) << *text;
  }
}

// The date left out is today on the place's clock, whatever the machine's: the run at 03:00 UTC on
// 4 January 2027, on a machine whose own date is the 4th. Expected dates worked by hand from the
// zone and summer time.
TEST(DateLeftOut, IsTodayOnThePlacesClock) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    const char* date;  // the ISO date of the answer
  };
  const Case cases[] = {
      {"day, zone -10: 17:00 on the 3rd",
       {"day", "--lat", "21:18N", "--lon", "157:51W", "--zone", "-10", "--json"},
       "\"date\":\"2027-01-03\""},
      {"day, zone -3: midnight of the 4th",
       {"day", "--lat", "34:36S", "--lon", "58:23W", "--zone", "-3", "--json"},
       "\"date\":\"2027-01-04\""},
      {"day, zone -4: 23:00 on the 3rd",
       {"day", "--lat", "10:30N", "--lon", "66:55W", "--zone", "-4", "--json"},
       "\"date\":\"2027-01-03\""},
      {"day, zone -4 and summer time: midnight of the 4th",
       {"day", "--lat", "10:30N", "--lon", "66:55W", "--zone", "-4", "--summer", "--json"},
       "\"date\":\"2027-01-04\""},
      {"day, zone 3",
       {"day", "--lat", "55:45N", "--lon", "37:37E", "--zone", "3", "--json"},
       "\"date\":\"2027-01-04\""},
      {"day, zone -10 in UTC",
       {"day", "--lat", "21:18N", "--lon", "157:51W", "--zone", "-10", "--utc", "--json"},
       "\"date\":\"2027-01-03\""},
      {"year, zone -10",
       {"year", "--lat", "21:18N", "--lon", "157:51W", "--zone", "-10", "--format", "csv"},
       "\r\n2027-01-03,"},
      {"year's page, zone -10",
       {"year", "--lat", "21:18N", "--lon", "157:51W", "--zone", "-10", "-o", "-"},
       "03.01.2027"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), "ortivo");
    CommandContext context;
    context.clock = 1799031600;  // 2027-01-04 03:00 UTC
    context.today = {4, 1, 2027};
    const CommandOutput output = RunCommandLine(arguments, context);
    EXPECT_EQ(output.status, ExitOk) << c.name << ": " << output.err;
    EXPECT_NE(output.out.find(c.date), std::string::npos)
        << c.name << ": " << output.out.substr(0, 300);
  }
}

// Each place of --places starts on its own today: at 03:00 UTC on 4 January it is the 3rd at zone
// −10 (by the number or by tzdata's zone) and the 4th at +3.
TEST(DateLeftOut, IsEachPlacesOwnToday) {
  const std::string places =
      "Гонолулу;21:18N;157:51W;-10\n"
      "Москва;55:45N;37:37E;3\n"
      "Гонолулу по tzdata;21:18N;157:51W;Pacific/Honolulu\n";
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> rows;  // in this order
  };
  const Case cases[] = {
      {{"day", "--format", "csv"},
       {"\nГонолулу,2027-01-03,", "\nМосква,2027-01-04,", "\nГонолулу по tzdata,2027-01-03,"}},
      {{"day", "--days", "2", "--format", "csv"},
       {"\nГонолулу,2027-01-03,", "\nГонолулу,2027-01-04,", "\nМосква,2027-01-04,",
        "\nМосква,2027-01-05,", "\nГонолулу по tzdata,2027-01-03,"}},
      {{"year", "--format", "csv"},
       {"\nГонолулу,2027-01-03,", "\nМосква,2027-01-04,", "\nГонолулу по tzdata,2027-01-03,"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), "ortivo");
    arguments.insert(arguments.end(), {"--places", "-"});
    std::istringstream input(places);
    CommandContext context;
    context.clock = 1799031600;  // 2027-01-04 03:00 UTC
    context.today = {4, 1, 2027};
    context.input = &input;
    const CommandOutput output = RunCommandLine(arguments, context);
    EXPECT_EQ(output.status, ExitOk) << c.arguments[0] << ": " << output.err;
    std::size_t at = 0;
    for (const std::string& row : c.rows) {
      at = output.out.find(row, at);
      EXPECT_NE(at, std::string::npos) << c.arguments[0] << ": " << row << "\n" << output.out;
      if (at == std::string::npos) break;
    }
    // The Moscow rows begin on the 4th: none of the 3rd.
    EXPECT_EQ(output.out.find("Москва,2027-01-03,"), std::string::npos) << c.arguments[0];
  }
}

}  // namespace
}  // namespace ortivo
