// `ortivo day` against the window: the same typed place and date give the same lines, and the JSON
// day carries the numbers those lines show.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "qt_arguments.h"
#include "window_fixture.h"

namespace ortivo {
namespace {

struct DayCase {
  const char* name;
  TypedInput typed;
  const char* civil;  // the text of the civil-altitude field
  QStringList options;
};

void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

const QStringList MoscowPlace = {"--lat", "55:45N", "--lon", "37:37E", "--zone", "3"};
const QStringList MurmanskPlace = {"--lat", "68:58N", "--lon", "33:05E", "--zone", "3"};

const DayCase Cases[] = {
    {"OrdinaryDay", MoscowDecember, "-6", QStringList{"--date", "15.12.2009"} + MoscowPlace},
    {"TwilightNightWithSummerTime", MoscowJune, "-6",
     QStringList{"--date", "15.6.2009", "--summer"} + MoscowPlace},
    {"PolarDay", MurmanskJune, "-6",
     QStringList{"--date", "15.6.2009", "--summer"} + MurmanskPlace},
    {"PolarNight", MurmanskDecember, "-6", QStringList{"--date", "15.12.2009"} + MurmanskPlace},
    {"WhiteNights",
     {"21", "6", "2009", "63", "", "n", "25", "", "e", "2", ""},
     "-6",
     {"--date", "21.6.2009", "--lat", "63N", "--lon", "25E", "--zone", "2"}},
    {"WhiteTwilightDay",
     {"21", "12", "2009", "66", "40", "n", "25", "", "e", "2", ""},
     "-6",
     {"--date", "21.12.2009", "--lat", "66:40N", "--lon", "25E", "--zone", "2"}},
    {"AstronomicalTwilightAllNight",
     {"15", "6", "2009", "50", "", "n", "30", "", "e", "2", ""},
     "-6",
     {"--date", "15.6.2009", "--lat", "50N", "--lon", "30E", "--zone", "2"}},
    {"SouthernLatitudeCivil7",
     {"15", "12", "2009", "33", "52", "s", "151", "13", "e", "10", ""},
     "-7",
     {"--date", "15.12.2009", "--lat", "33 52 S", "--lon", "151 13 E", "--zone", "10", "--civil",
      "-7"}},
};

class DayAgainstWindow : public WindowTest, public ::testing::WithParamInterface<DayCase> {
 protected:
  CommandOutput run(QStringList options) const {
    options.prepend("day");
    options.prepend("ortivo");
    options << "--separator"
            << ",";
    return RunCommandLine(options, {"/nonexistent/", '.'});
  }
  void computeInWindow(const DayCase& c) {
    field(Field::CivilAltitude)->clear();
    type(Field::CivilAltitude, c.civil);
    typeAndCompute(c.typed);
  }
  std::vector<std::string> windowLines() const {
    std::vector<std::string> lines;
    for (const ResultLine line : ResultLines) {
      lines.push_back(text(line).toStdString());
    }
    return lines;
  }
};

std::vector<std::string> LinesOf(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = out.find('\n'); end != std::string::npos; end = out.find('\n', start)) {
    lines.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  EXPECT_EQ(start, out.size()) << "the output ends with a line end";
  return lines;
}

TEST_P(DayAgainstWindow, PrintsTheLinesTheWindowShows) {
  computeInWindow(GetParam());
  const CommandOutput output = run(GetParam().options);
  EXPECT_EQ(output.status, ExitOk) << output.err;
  EXPECT_EQ(output.err, "");
  EXPECT_EQ(LinesOf(output.out), windowLines());
}

std::string ClockLine(const char* prefix, const QJsonObject& time, const char* hourKey,
                      const char* minuteKey) {
  const int minute = time[minuteKey].toInt();
  return std::string(prefix) + std::to_string(time[hourKey].toInt()) + " час " +
         (minute <= 9 ? "0" : "") + std::to_string(minute) + " мин";
}

std::string Comma(double value) {
  return QString::number(value, 'g', 15).replace('.', ',').toStdString();
}

TEST_P(DayAgainstWindow, JsonCarriesTheNumbersOfTheLines) {
  computeInWindow(GetParam());
  const CommandOutput output = run(QStringList(GetParam().options) << "--json");
  ASSERT_EQ(output.status, ExitOk) << output.err;
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(output.out), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject day = document.object();
  const QString kind = day["kind"].toString();
  if (kind == "polarNight" || kind == "polarDay") {
    EXPECT_EQ(text(ResultLine::Rising).toStdString(),
              kind == "polarNight" ? "Полярная ночь!" : "Полярный день!");
    // Every field is there; what does not happen is null.
    for (const char* absent : {"rise", "set", "transit", "dayLength", "civil", "nautical",
                               "astronomical", "declination", "azimuth", "culmination"}) {
      EXPECT_TRUE(day[absent].isNull()) << absent;
    }
    return;
  }
  EXPECT_EQ(text(ResultLine::Rising).toStdString(),
            ClockLine("Восход солнца в ", day["rise"].toObject(), "hour", "minute"));
  EXPECT_EQ(text(ResultLine::Setting).toStdString(),
            ClockLine("Заход солнца в ", day["set"].toObject(), "hour", "minute"));
  EXPECT_EQ(text(ResultLine::DayLength).toStdString(),
            ClockLine("Долгота дня ", day["dayLength"].toObject(), "hours", "minutes"));
  EXPECT_EQ(text(ResultLine::Transit).toStdString(),
            ClockLine("Кульминация в ", day["transit"].toObject(), "hour", "minute"));
  EXPECT_EQ(text(ResultLine::Declination).toStdString(),
            "Склонение Солнца " + Comma(day["declination"].toDouble()) + " град");
  EXPECT_NE(text(ResultLine::Azimuth)
                .toStdString()
                .find(" " + Comma(day["azimuth"].toDouble()) + " град"),
            std::string::npos);
  EXPECT_EQ(text(ResultLine::JulianDate).toStdString(),
            "Юлианская дата " + Comma(day["julianDate"].toDouble()) + " ( " +
                std::to_string(day["dayOfYear"].toInt()) + " )");
  if (kind == "ordinary") {
    const QJsonObject civil = day["civil"].toObject();
    EXPECT_EQ(
        text(ResultLine::CivilBegin).toStdString(),
        ClockLine("Начало гражданских сумерек в ", civil["begin"].toObject(), "hour", "minute"));
    EXPECT_EQ(text(ResultLine::CivilEnd).toStdString(),
              ClockLine("Конец гражданских сумерек в ", civil["end"].toObject(), "hour", "minute"));
    EXPECT_NE(text(ResultLine::TwilightLengths)
                  .toStdString()
                  .find("  " + std::to_string(civil["length"].toInt()) + " / " +
                        std::to_string(day["nautical"].toObject()["length"].toInt())),
              std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Cli, DayAgainstWindow, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

class DayRefusal : public WindowTest {};

// The validation's message is the window's rising line, on stderr with status 1; a malformed option
// is a usage message with status 2 and computes nothing.
TEST_F(DayRefusal, TheWindowsMessageWithStatusOne) {
  TypedInput tooFarEast = MoscowDecember;
  tooFarEast.zone = "9";
  typeAndCompute(tooFarEast);
  const CommandOutput output =
      RunCommandLine(QStringList{"ortivo", "day", "--date", "15.12.2009", "--lat", "55:45N",
                                 "--lon", "37:37E", "--zone", "9"},
                     {"/nonexistent/", ','});
  EXPECT_EQ(output.status, ExitRefused);
  EXPECT_EQ(output.out, "");
  EXPECT_EQ(output.err, text(ResultLine::Rising).toStdString() + "\n");
  EXPECT_EQ(output.err, "Проверьте, правильно ли вы ввели часовой пояс!\n");
}

TEST(DayUsage, MalformedOptionsGiveStatusTwo) {
  const QStringList malformed[] = {
      {"ortivo", "day", "--date", "15.12.2009", "--lat", "55:45E", "--lon", "37:37E", "--zone",
       "3"},
      {"ortivo", "day", "--date", "15.12.2009", "--separator", ";"},
      {"ortivo", "day", "--width", "3"},
      {"ortivo", "day", "--zone"},
      {"ortivo", "day", "extra"},
      {"ortivo", "week"},
      {"ortivo", "year", "--format", "pdf"},
  };
  for (const QStringList& arguments : malformed) {
    const CommandOutput output = RunCommandLine(arguments, {"/nonexistent/", ','});
    EXPECT_EQ(output.status, ExitUsage) << arguments.join(' ').toStdString();
    EXPECT_EQ(output.out, "");
    EXPECT_EQ(output.err.rfind("ortivo: ", 0), 0u) << output.err;
  }
}

}  // namespace
}  // namespace ortivo
