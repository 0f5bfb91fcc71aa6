// The options table read by getopt_long: values, switches, and every way a command line can be
// wrong, each a usage error naming what was typed.
#include "cli/options/command_options.h"

#include <gtest/gtest.h>

#include <utility>

#include "cli/command_line.h"
#include "engine/arithmetic.h"

namespace ortivo {
namespace {

ParsedOptions Parse(Command command, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "ortivo");
  return ParseCommandOptions(command, arguments);
}

TEST(CommandOptions, ReadValuesAndSwitchesInAnyOrder) {
  const ParsedOptions parsed =
      Parse(Command::Day, {"--zone", "-5", "--lat=-33.92", "--summer", "--lon", "18E", "--json",
                           "--civil", "-7", "--days", "3", "--separator", ","});
  ASSERT_TRUE(parsed.options.has_value()) << parsed.error->err;
  const CommandOptions& o = *parsed.options;
  EXPECT_EQ(o.zone, "-5");
  EXPECT_EQ(o.latitude, "-33.92");
  EXPECT_EQ(o.longitude, "18E");
  EXPECT_TRUE(o.summer && o.json);
  EXPECT_EQ(o.civil, "-7");
  EXPECT_EQ(o.days, 3);
  EXPECT_EQ(o.separator, ',');
  EXPECT_FALSE(o.date.has_value());
}

TEST(CommandOptions, ParseAgainAfterAnotherParse) {
  ASSERT_TRUE(Parse(Command::Year, {"-o", "a.csv", "--format", "csv"}).options.has_value());
  const ParsedOptions again = Parse(Command::Year, {"--output", "b.csv"});
  ASSERT_TRUE(again.options.has_value());
  EXPECT_EQ(again.options->output, "b.csv");
  EXPECT_FALSE(again.options->format.has_value());
}

// The step of a watch's table in the unit's Latin or Russian letters, minutes without one.
TEST(CommandOptions, TheStepReadsItsUnitInEitherAlphabet) {
  const std::pair<const char*, int> cases[] = {
      {"10", 600},  {"10m", 600}, {"10min", 600}, {"10мин", 600},    {"30s", 30},       {"30с", 30},
      {"1h", 3600}, {"1ч", 3600}, {"24h", 86400}, {"86400s", 86400}, {"1440min", 86400}};
  for (const auto& [text, seconds] : cases) {
    const ParsedOptions parsed = Parse(Command::Sun, {"--step", text});
    ASSERT_TRUE(parsed.options.has_value()) << text;
    EXPECT_EQ(parsed.options->stepSeconds, seconds) << text;
  }
  for (const char* text : {"0m", "min", "мин", "с", "25h", "86401с", "1.5h", "10 min", "10mm",
                           "10minmin", "1ч30мин", "-1m", "10М"}) {
    const ParsedOptions parsed = Parse(Command::Sun, {"--step", text});
    ASSERT_TRUE(parsed.error.has_value()) << text;
    EXPECT_NE(parsed.error->err.find("ожидается шаг от 1s до 24h"), std::string::npos) << text;
  }
}

struct UsageCase {
  Command command;
  std::vector<std::string> arguments;
  const char* message;  // the line after "ortivo: "
};

const UsageCase UsageCases[] = {
    {Command::Day, {"--frobnicate"}, "неизвестный параметр: --frobnicate"},
    {Command::Day, {"--frobnicate=3"}, "неизвестный параметр: --frobnicate"},
    {Command::Day, {"-x"}, "неизвестный параметр: -x"},
    {Command::Day, {"-hx"}, "неизвестный параметр: -x"},
    {Command::Day, {"--output", "a"}, "неизвестный параметр: --output"},  // a year option
    {Command::Year, {"--json"}, "неизвестный параметр: --json"},
    {Command::Day, {"--zone"}, "у параметра нет значения: --zone"},
    {Command::Year, {"-o"}, "у параметра нет значения: --output"},
    {Command::Day, {"--json=1"}, "параметр не принимает значения: --json=1"},
    {Command::Day, {"--civil", "6"}, "неверное значение --civil «6»: ожидается -6 или -7"},
    {Command::Day, {"--civil", "-8"}, "неверное значение --civil «-8»: ожидается -6 или -7"},
    {Command::Day, {"--separator", ";"}, "неверное значение --separator «;»: ожидается , или ."},
    {Command::Day,
     {"--days", "0"},
     "неверное значение --days «0»: ожидается число дней от 1 до 100000"},
    {Command::Day,
     {"--days", "3x"},
     "неверное значение --days «3x»: ожидается число дней от 1 до 100000"},
    {Command::Year, {"-o", ""}, "неверное значение --output «»: пустое имя файла"},
    {Command::Day,
     {"--civil", "\x1b[1m"},
     "неверное значение --civil «\\x1B[1m»: ожидается -6 или -7"},
    // An abbreviation is no option, so that a later option cannot change what it means.
    {Command::Day, {"--pre"}, "неизвестный параметр: --pre"},
    {Command::Day, {"--dat=15.12.2009"}, "неизвестный параметр: --dat"},
    {Command::Day, {"--form", "csv"}, "неизвестный параметр: --form"},
    {Command::Year, {"--out", "a.csv"}, "неизвестный параметр: --out"},
    {Command::Year, {"--twi"}, "неизвестный параметр: --twi"},
    {Command::Day, {"--lat", "55N", "stray", "--lo", "37E"}, "неизвестный параметр: --lo"},
    {Command::Day, {"extra"}, "лишний аргумент: extra"},
    {Command::Day, {"--json", "--", "--zone"}, "лишний аргумент: --zone"},
    // A value forgotten before the next option: that option is not taken for the value.
    {Command::Day, {"--date", "--lat", "55:45N"}, "у параметра нет значения: --date"},
    {Command::Day, {"--lat", "--lon", "37:37E"}, "у параметра нет значения: --lat"},
    {Command::Year, {"-o", "--twilight"}, "у параметра нет значения: --output"},
};

TEST(CommandOptions, UsageErrorsNameWhatWasTyped) {
  for (const UsageCase& c : UsageCases) {
    const ParsedOptions parsed = Parse(c.command, c.arguments);
    ASSERT_TRUE(parsed.error.has_value()) << c.message;
    EXPECT_EQ(parsed.error->status, ExitUsage);
    const std::string help = c.command == Command::Day ? "day" : "year";
    EXPECT_EQ(parsed.error->err,
              "ortivo: " + std::string(c.message) + "\nСправка: ortivo " + help + " --help\n");
  }
}

// The horizon's options fill one record in any order; the others keep the standard air.
TEST(CommandOptions, TheHorizonIsOneRecord) {
  struct HorizonCase {
    std::vector<std::string> arguments;
    precise::ObserverHorizon horizon;
  };
  const HorizonCase cases[] = {
      {{"--height", "12"}, {.heightOfEye = 12}},
      {{"--temperature", "-5", "--height", "3,5"}, {.heightOfEye = 3.5, .temperature = -5}},
      {{"--pressure", "1013.2", "--temperature", "+25"},
       {.heightOfEye = 0, .temperature = 25, .pressure = 1013.2}},
      {{"--temperature", "-60", "--pressure", "850"},
       {.heightOfEye = 0, .temperature = -60, .pressure = 850}},
      {{"--temperature", "60", "--pressure", "1100"},
       {.heightOfEye = 0, .temperature = 60, .pressure = 1100}},
  };
  for (const HorizonCase& c : cases) {
    const ParsedOptions parsed = Parse(Command::Sun, c.arguments);
    ASSERT_TRUE(parsed.options) << c.arguments[0];
    const precise::ObserverHorizon h = HorizonOf(*parsed.options);
    EXPECT_EQ(h.heightOfEye, c.horizon.heightOfEye) << c.arguments[0];
    EXPECT_EQ(h.temperature, c.horizon.temperature) << c.arguments[0];
    EXPECT_EQ(h.pressure, c.horizon.pressure) << c.arguments[0];
  }
  const precise::ObserverHorizon none = HorizonOf(*Parse(Command::Sun, {}).options);
  EXPECT_EQ(none.temperature, precise::StandardTemperature);
  EXPECT_EQ(none.pressure, precise::StandardPressure);
}

TEST(CommandOptions, TheAirOutOfItsRangeIsAUsageError) {
  const std::string temperature = "ожидается температура воздуха от -60 до 60 °C";
  const std::string pressure = "ожидается давление воздуха от 850 до 1100 гПа";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--temperature", "-60.1"}, "неверное значение --temperature «-60.1»: " + temperature},
      {{"--temperature", "61"}, "неверное значение --temperature «61»: " + temperature},
      {{"--temperature", "тепло"}, "неверное значение --temperature «тепло»: " + temperature},
      {{"--temperature", "nan"}, "неверное значение --temperature «nan»: " + temperature},
      {{"--temperature", "1e999"}, "неверное значение --temperature «1e999»: " + temperature},
      {{"--pressure", "849,9"}, "неверное значение --pressure «849,9»: " + pressure},
      {{"--pressure", "1100.1"}, "неверное значение --pressure «1100.1»: " + pressure},
      {{"--pressure", ""}, "неверное значение --pressure «»: " + pressure},
      {{"--pressure", "1010 "}, "неверное значение --pressure «1010 »: " + pressure},
  };
  for (const auto& [arguments, message] : cases) {
    const ParsedOptions parsed = Parse(Command::Sun, arguments);
    ASSERT_TRUE(parsed.error) << arguments[1];
    EXPECT_EQ(parsed.error->err, "ortivo: " + message + "\nСправка: ortivo sun --help\n");
  }
  // The air is the refraction of sun's altitudes: day and year have no such option.
  EXPECT_TRUE(Parse(Command::Day, {"--temperature", "5"}).error);
}

// The help's figures are the horizon's own constants.
TEST(CommandOptions, TheHelpTakesTheHorizonsConstants) {
  const auto shown = [](double value) { return NumberText(value, ','); };
  const std::string sun = CommandHelp(Command::Sun);
  for (const std::string& text :
       {shown(precise::DipPerRootMetre) + "′ × √h",
        "(по умолчанию " + shown(precise::StandardTemperature) + ")",
        "(по умолчанию " + shown(precise::StandardPressure) + ")",
        "от " + shown(precise::LowestPressure) + " до " + shown(precise::HighestPressure)}) {
    EXPECT_NE(sun.find(text), std::string::npos) << text;
  }
  EXPECT_NE(CommandHelp(Command::Day).find(shown(precise::DipPerRootMetre) + "′ × √h"),
            std::string::npos);
}

TEST(CommandOptions, WholeNamesWithTheirValuesAfterAbbreviationsAreRefused) {
  const ParsedOptions parsed = Parse(Command::Year, {"--precise", "--output=a.csv", "--format",
                                                     "csv", "--twilight", "-o", "b.csv"});
  ASSERT_TRUE(parsed.options.has_value()) << parsed.error->err;
  EXPECT_TRUE(parsed.options->precise && parsed.options->twilight);
  EXPECT_EQ(parsed.options->output, "b.csv");
  EXPECT_EQ(parsed.options->format, "csv");
}

TEST(CommandOptions, TheHelpListsEveryOptionOfTheCommand) {
  const std::string day = CommandHelp(Command::Day);
  for (const char* option :
       {"--date", "--from", "--to", "--days", "--lat", "--lon", "--zone", "--tz", "--utc",
        "--places", "--json", "--format ФОРМАТ", "json — JSON Lines"}) {
    EXPECT_NE(day.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(day.find("--output"), std::string::npos);
  const std::string year = CommandHelp(Command::Year);
  EXPECT_NE(year.find("-o, --output ФАЙЛ"), std::string::npos);
  EXPECT_NE(year.find("последнее воскресенье марта"), std::string::npos);
  EXPECT_NE(year.find("--tz"), std::string::npos);
}

// The help's formats are those the commands take: each name of a usage message stands in it.
TEST(CommandOptions, TheHelpListsTheFormatsOfTheTables) {
  for (const Command command : {Command::Day, Command::Year}) {
    const ParsedOptions parsed = Parse(command, {"--format", "none"});
    ASSERT_TRUE(parsed.options.has_value());
    const std::string help = CommandHelp(command);
    const CommandOutput refusal = RunCommandLine(
        {"ortivo", std::string(CommandName(command)), "--format", "none"}, CommandContext{});
    // "… ожидается text, json или csv": the names between "ожидается " and the line's end.
    const std::size_t from = refusal.err.find("ожидается ");
    ASSERT_NE(from, std::string::npos) << refusal.err;
    std::string names = refusal.err.substr(from + std::string("ожидается ").size());
    names = names.substr(0, names.find('\n'));
    std::size_t start = 0;
    int listed = 0;
    while (start < names.size()) {
      std::size_t end = names.find_first_of(", ", start);
      if (end == std::string::npos) end = names.size();
      const std::string name = names.substr(start, end - start);
      if (!name.empty() && name != "или") {
        EXPECT_NE(help.find(name + " — "), std::string::npos) << name;
        ++listed;
      }
      start = end + 1;
    }
    EXPECT_GE(listed, 3) << names;
  }
}

}  // namespace
}  // namespace ortivo
