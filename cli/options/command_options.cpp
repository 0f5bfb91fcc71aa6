#include "cli/options/command_options.h"

#include <getopt.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "cli/commands/day_command.h"
#include "cli/commands/year_command.h"
#include "cli/options/shown_text.h"
#include "engine/arithmetic.h"
#include "engine/units.h"
#include "input/height_of_eye.h"
#include "input/sun_readings.h"
#include "precise/horizon.h"
#include "present/sight_lines.h"

namespace ortivo {

namespace {

constexpr std::size_t HelpWidth = 80;
constexpr int LongOnly = 256;  // getopt_long's value of an option without a short name: 256 + row

enum CommandSet : unsigned {
  DayOnly = 1,
  YearOnly = 2,
  Both = 3,
  SunOnly = 4,
  SightOnly = 8,
  Every = 15,  // day, year, sun and sight
};

unsigned BitOf(Command command) {
  switch (command) {
    case Command::Day:
      return DayOnly;
    case Command::Year:
      return YearOnly;
    case Command::Sun:
      return SunOnly;
    case Command::Sight:
      return SightOnly;
  }
  return 0;
}

// Stores the value; a usage message (the option's name is added before it) when the option does
// not take it.
using Reader = std::optional<std::string> (*)(CommandOptions&, const std::string& value);

struct OptionDefinition {
  const char* name;
  char shortName;         // 0: none
  const char* valueName;  // nullptr: a switch
  const char* help;       // nullptr: composedHelp gives it
  unsigned commands;
  Reader read;
  std::string (*composedHelp)() = nullptr;
};

// The formats of both commands, from their tables.
std::string FormatHelp() { return "day: " + DayFormatList() + "; year: " + YearFormatList(); }

std::optional<std::string> ReadDays(CommandOptions& o, const std::string& value) {
  int days = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), days);
  if (error != std::errc() || end != value.data() + value.size() || days < 1 ||
      days > LongestDateRange) {
    return "ожидается число дней от 1 до " + std::to_string(LongestDateRange);
  }
  o.days = days;
  return std::nullopt;
}

// A number of the help and of the messages, with the decimal comma: "1,76", "-60".
std::string Shown(double value) { return NumberText(value, ','); }

// "от -60 до 60 °C": the range of a setting.
std::string RangeText(double lowest, double highest, std::string_view unit) {
  return "от " + Shown(lowest) + " до " + Shown(highest) + " " + std::string(unit);
}

// A signed decimal number with a point or a comma ("-5", "+12,5", "1013.2"), or none.
std::optional<double> SignedDecimal(std::string value) {
  if (!value.empty() && value.front() == '+') value.erase(0, 1);
  for (char& c : value) {
    if (c == ',') c = '.';
  }
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

// Stores one setting of the observer's horizon, the others kept as given or standard.
void SetHorizon(CommandOptions& o, double precise::ObserverHorizon::*setting, double value) {
  if (!o.horizon) o.horizon.emplace();
  (*o.horizon).*setting = value;
}

// A height of eye in metres, with a decimal point or comma, from 0 to the highest the dip of the
// horizon holds for.
std::optional<std::string> ReadHeight(CommandOptions& o, const std::string& value) {
  const std::optional<double> height = ReadHeightOfEye(value);
  if (!height) return "ожидается высота глаза в метрах от 0 до " + Shown(precise::HighestEye);
  SetHorizon(o, &precise::ObserverHorizon::heightOfEye, *height);
  return std::nullopt;
}

// The air of the refraction: its temperature in degrees Celsius and its pressure in hectopascals,
// each a signed decimal in its range.
struct AirSetting {
  double precise::ObserverHorizon::*setting;
  bool (*inRange)(double);
  const char* what;
  double lowest, highest;
  const char* unit;
};
constexpr AirSetting Temperature{&precise::ObserverHorizon::temperature,
                                 precise::TemperatureInRange,
                                 "температура воздуха",
                                 precise::LowestTemperature,
                                 precise::HighestTemperature,
                                 "°C"};
constexpr AirSetting Pressure{&precise::ObserverHorizon::pressure,
                              precise::PressureInRange,
                              "давление воздуха",
                              precise::LowestPressure,
                              precise::HighestPressure,
                              "гПа"};

template <const AirSetting& air>
std::optional<std::string> ReadAir(CommandOptions& o, const std::string& value) {
  const std::optional<double> number = SignedDecimal(value);
  if (!number || !air.inRange(*number)) {
    return "ожидается " + std::string(air.what) + " " +
           RangeText(air.lowest, air.highest, air.unit);
  }
  SetHorizon(o, air.setting, *number);
  return std::nullopt;
}

// The helps of the horizon's rows, from its constants.
std::string DipText() {
  return "наклонение видимого горизонта " + Shown(precise::DipPerRootMetre) + "′ × √h";
}

std::string PreciseHeightHelp() {
  return "высота глаза над морем для точного расчета: " + DipText() +
         " раньше восход и позже заход (только с --precise)";
}

std::string SightHeightHelp() { return "высота глаза над морем: " + DipText(); }

std::string SunHeightHelp() {
  return "высота глаза над морем: " + DipText() +
         " для --at; без --at — высоты центра и краев Солнца над видимым горизонтом (видимая "
         "плюс наклонение), как их берет секстан";
}

std::string TemperatureHelp() {
  return "температура воздуха для рефракции, " +
         RangeText(precise::LowestTemperature, precise::HighestTemperature, "°C") +
         " (по умолчанию " + Shown(precise::StandardTemperature) + ")";
}

std::string PressureHelp() {
  return "давление воздуха для рефракции, " +
         RangeText(precise::LowestPressure, precise::HighestPressure, "гПа") + " (по умолчанию " +
         Shown(precise::StandardPressure) + ")";
}

// A moment of a watch's table: "ЧЧ:ММ[:СС]" on the date of --date, or "ДД.ММ.ГГГГ ЧЧ:ММ[:СС]".
template <std::optional<std::string> CommandOptions::*end>
std::optional<std::string> ReadWatchEnd(CommandOptions& o, const std::string& value) {
  const std::size_t space = value.rfind(' ');
  const std::string time = space == std::string::npos ? value : value.substr(space + 1);
  if (ReadClockTime(time).malformed) return "ожидается ЧЧ:ММ[:СС] или ДД.ММ.ГГГГ ЧЧ:ММ[:СС]";
  o.*end = value;
  return std::nullopt;
}

// The step of a watch's table: a whole number of seconds, minutes (or none) or hours, with the
// unit's Latin or Russian letters, from a second to a day.
std::optional<std::string> ReadStep(CommandOptions& o, const std::string& value) {
  struct Unit {
    std::string_view name;
    int seconds;
  };
  constexpr Unit Units[] = {{"s", 1},
                            {"с", 1},
                            {"m", SecondsPerMinute},
                            {"min", SecondsPerMinute},
                            {"мин", SecondsPerMinute},
                            {"h", SecondsPerHour},
                            {"ч", SecondsPerHour}};
  std::string_view digits = value;
  int unit = SecondsPerMinute;
  for (const Unit& u : Units) {
    if (digits.size() > u.name.size() && digits.ends_with(u.name)) {
      digits.remove_suffix(u.name.size());
      unit = u.seconds;
      break;
    }
  }
  int count = 0;
  const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (error != std::errc() || last != digits.data() + digits.size() || count < 1 ||
      count > SecondsPerDay / unit) {
    return "ожидается шаг от 1s до 24h, например 10m";
  }
  o.stepSeconds = count * unit;
  return std::nullopt;
}

// A decimal number within limits, with a decimal point or comma; the refusal names what is
// expected: "ожидается скорость от 0 до 60 узлов".
template <std::optional<double> CommandOptions::*field>
std::optional<std::string> ReadDecimal(CommandOptions& o, const std::string& value, double lowest,
                                       double highest, const char* what, const char* unit = "") {
  const std::optional<double> number = PlainDecimal(value);
  if (!number || !(*number >= lowest && *number <= highest)) {
    return std::string("ожидается ") + what + " от " + NumberText(lowest, '.') + " до " +
           NumberText(highest, '.') + unit;
  }
  o.*field = number;
  return std::nullopt;
}

// The cores a run of --places takes at once: a whole number from 1.
std::optional<std::string> ReadJobs(CommandOptions& o, const std::string& value) {
  int jobs = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
  if (error != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > MostJobs) {
    return "ожидается число ядер от 1 до " + std::to_string(MostJobs);
  }
  o.jobs = jobs;
  return std::nullopt;
}

std::optional<std::string> ReadTime(CommandOptions& o, const std::string& value) {
  if (ReadClockTime(value).malformed) return "ожидается ЧЧ:ММ или ЧЧ:ММ:СС";
  o.time = value;
  return std::nullopt;
}

std::optional<std::string> ReadPrecise(CommandOptions& o, const std::string&) {
  o.precise = true;
  return std::nullopt;
}

// The option table: the order of the help.
constexpr std::array<OptionDefinition, 47> Options = {{
    {"date", 0, "ДД.ММ.ГГГГ",
     "дата: день, месяц и год четырьмя цифрами, или ГГГГ-ММ-ДД (по умолчанию — сегодня по "
     "местному времени, с --tz — в его зоне)",
     Every,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       o.date = v;
       return std::nullopt;
     }},
    {"from", 0, "ДД.ММ.ГГГГ", "первый день ряда дат (вместо --date)", DayOnly,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       o.from = v;
       return std::nullopt;
     }},
    {"to", 0, "ДД.ММ.ГГГГ", "последний день ряда дат, можно в следующем году", DayOnly,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       o.to = v;
       return std::nullopt;
     }},
    {"days", 0, "N", "число дней ряда дат (вместо --to)", DayOnly, ReadDays},
    {"lat", 0, "ШИРОТА",
     "широта: 55:45N, 55:45.5N, 55:45:30N, 55.7558N, 55°45′N, \"55 45 N\" или градусы со знаком "
     "(-33.92 — южная), также 59,9333 и буквы С, Ю; округляется до целой минуты",
     Every,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       o.latitude = v;
       return std::nullopt;
     }},
    {"lon", 0, "ДОЛГОТА",
     "долгота в тех же видах с буквой E или W (В, З; -70.67 — западная); округляется до целой "
     "минуты",
     Every,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       o.longitude = v;
       return std::nullopt;
     }},
    {"zone", 0, "N", "номер часового пояса: 3, +3, западные со знаком минус", Every,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       o.zone = v;
       return std::nullopt;
     }},
    {"summer", 0, nullptr, "летнее время: +1 час", Every,
     [](CommandOptions& o, const std::string&) -> std::optional<std::string> {
       o.summer = true;
       return std::nullopt;
     }},
    {"tz", 0, "ЗОНА",
     "часовой пояс по базе tzdata, например Europe/Moscow: пояс и летнее время каждого дня по ее "
     "правилам (вместо --zone и --summer); файлы поясов берутся из папки TZDIR, иначе из "
     "/usr/share/zoneinfo (в Windows из папки zoneinfo рядом с ortivo.exe)",
     Every,
     [](CommandOptions& o, const std::string& v) -> std::
                                                     optional<std::string> {
                                                       o.timeZone = v;
                                                       return std::nullopt;
                                                     }},
    {"utc", 0, nullptr, "время по Гринвичу (UTC) вместо местного", Every,
     [](CommandOptions& o, const std::string&) -> std::optional<std::string> {
       o.utc = true;
       return std::nullopt;
     }},
    {"civil", 0, "-6|-7", "высота Солнца в конце гражданских сумерек (по умолчанию -6)", Both,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       if (v != "-6" && v != "-7") return "ожидается -6 или -7";
       o.civil = v;
       return std::nullopt;
     }},
    {"places", 0, "ФАЙЛ",
     "места по одному в строке: имя;широта;долгота;пояс[;летнее время 1;высота -6|-7], «-» — "
     "стандартный ввод",
     Both,
     [](CommandOptions& o, const std::string& v) -> std::
                                                     optional<std::string> {
                                                       o.places = v;
                                                       return std::nullopt;
                                                     }},
    {"separator", 0, ",|.",
     "десятичный разделитель строк для человека (по умолчанию — системный); в CSV «,» дает "
     "десятичные запятые и точку с запятой между ячейками",
     Every,
     [](CommandOptions& o, const std::string& v) -> std::
                                                     optional<std::string> {
                                                       if (v != "," && v != ".")
                                                         return "ожидается , или .";
                                                       o.separator = v.front();
                                                       return std::nullopt;
                                                     }},
    {"jobs", 0, "N",
     "считать места --places на N ядрах сразу (по умолчанию — на всех); вывод тот же, в порядке "
     "мест",
     DayOnly, ReadJobs},
    {"json", 0, nullptr, "вывести каждый день объектом JSON в строке (как --format json)", DayOnly,
     [](CommandOptions& o, const std::string&) -> std::optional<std::string> {
       o.json = true;
       return std::nullopt;
     }},
    {"format", 0, "ФОРМАТ", nullptr, Both,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       o.format = v;
       return std::nullopt;
     },
     FormatHelp},
    {"output", 'o', "ФАЙЛ",
     "куда писать; «-» — стандартный вывод (по умолчанию: страница — в папку Ortivo, прочее — на "
     "стандартный вывод)",
     YearOnly,
     [](CommandOptions& o, const std::string& v) -> std::
                                                     optional<std::string> {
                                                       if (v.empty()) return "пустое имя файла";
                                                       o.output = v;
                                                       return std::nullopt;
                                                     }},
    {"twilight", 0, nullptr, "в календаре также начало и конец каждых сумерек", YearOnly,
     [](CommandOptions& o, const std::string&) -> std::optional<std::string> {
       o.twilight = true;
       return std::nullopt;
     }},
    {"precise", 0, nullptr,
     "рядом с расчетом программы точный расчет (ERFA) с секундами и разницей в минутах; в году — "
     "только с форматом csv, ics или svg",
     Both, ReadPrecise},
    {"height", 0, "МЕТРЫ", nullptr, Both, ReadHeight, PreciseHeightHelp},
    {"time", 0, "ЧЧ:ММ[:СС]", "время по часам места (по умолчанию — сейчас)", SunOnly, ReadTime},
    {"from", 0, "[ДД.ММ.ГГГГ] ЧЧ:ММ[:СС]",
     "начало вахты: таблица CSV от этого момента до --to с шагом --step (дата — из --date)",
     SunOnly, ReadWatchEnd<&CommandOptions::from>},
    {"to", 0, "[ДД.ММ.ГГГГ] ЧЧ:ММ[:СС]",
     "конец вахты; время без даты раньше начала — следующих суток", SunOnly,
     ReadWatchEnd<&CommandOptions::to>},
    {"step", 0, "ШАГ", "шаг таблицы: 10m (по умолчанию), 30s, 1h; и 10min, 10мин, 30с, 1ч", SunOnly,
     ReadStep},
    {"at", 0, "rising|setting",
     "момент восхода или захода центра Солнца на видимом горизонте (видимая высота с той же "
     "рефракцией Сэмундссона равна минус наклонение горизонта) в эту дату, вместо --time",
     SunOnly,
     [](CommandOptions& o, const std::string& v) -> std::
                                                     optional<std::string> {
                                                       if (v != "rising" && v != "setting")
                                                         return "ожидается rising или setting";
                                                       o.at = v;
                                                       return std::nullopt;
                                                     }},
    {"compass", 0, "ГРАДУСЫ",
     "пеленг Солнца по компасу: поправка компаса ΔK = истинный пеленг − компасный", SunOnly,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       if (ReadCompassBearing(v).malformed) return "ожидается пеленг в градусах от 0 до 360";
       o.compass = v;
       return std::nullopt;
     }},
    {"variation", 0, "ГРАДУСЫ",
     "магнитное склонение с карты, восточное со знаком плюс или с буквой E (5,2E, 3W, -3): "
     "девиация δ = ΔK − склонение (только с --compass)",
     SunOnly,
     [](CommandOptions& o,
        const std::string& v) -> std::
                                  optional<std::string> {
                                    if (ReadVariation(v).malformed)
                                      return "ожидается склонение в градусах, например 5,2E или -3";
                                    o.variation = v;
                                    return std::nullopt;
                                  }},
    {"half-circle", 0, "north|pole",
     "полукруговой пеленг от севера (по умолчанию) или, как считает штурман, от повышенного "
     "полюса: в южных широтах от юга, S 87,2° E",
     SunOnly,
     [](CommandOptions& o, const std::string& v) -> std::
                                                     optional<std::string> {
                                                       if (v != "north" && v != "pole")
                                                         return "ожидается north или pole";
                                                       o.halfCircleFromPole = v == "pole";
                                                       return std::nullopt;
                                                     }},
    {"height", 0, "МЕТРЫ", nullptr, SunOnly, ReadHeight, SunHeightHelp},
    {"temperature", 0, "ГРАДУСЫ", nullptr, SunOnly, ReadAir<Temperature>, TemperatureHelp},
    {"pressure", 0, "ГПА", nullptr, SunOnly, ReadAir<Pressure>, PressureHelp},
    {"json", 0, nullptr, "вывести ответ объектом JSON (с --from и --to — по объекту в строке)",
     SunOnly,
     [](CommandOptions& o, const std::string&) -> std::
                                                   optional<std::string> {
                                                     o.json = true;
                                                     return std::nullopt;
                                                   }},
    {"time", 0, "ЧЧ:ММ[:СС]",
     "время наблюдения по часам места (с --noon по умолчанию — момент кульминации)", SightOnly,
     ReadTime},
    {"hs", 0, "ВЫСОТА",
     "высота Солнца по секстану: градусы и минуты 23:45.6, 23°45,6′ или градусы 23.76", SightOnly,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       if (ReadSextantAltitude(v).malformed) return "ожидается высота, например 23:45.6";
       o.altitude = v;
       return std::nullopt;
     }},
    {"limb", 0, "lower|upper|centre", "край Солнца на горизонте (по умолчанию нижний, lower)",
     SightOnly,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       if (!ReadLimb(v)) return "ожидается lower, upper или centre";
       o.limb = v;
       return std::nullopt;
     }},
    {"index-error", 0, "МИНУТЫ",
     "поправка индекса секстана в минутах, прибавляется к высоте: на дуге со знаком минус "
     "(-1.2), вне дуги плюс",
     SightOnly,
     [](CommandOptions& o, const std::string& v) {
       return ReadDecimal<&CommandOptions::indexCorrection>(
           o, v, -HighestIndexCorrection, HighestIndexCorrection, "поправка в минутах");
     }},
    {"height", 0, "МЕТРЫ", nullptr, SightOnly, ReadHeight, SightHeightHelp},
    {"temperature", 0, "ГРАДУСЫ", nullptr, SightOnly, ReadAir<Temperature>, TemperatureHelp},
    {"pressure", 0, "ГПА", nullptr, SightOnly, ReadAir<Pressure>, PressureHelp},
    {"noon", 0, nullptr,
     "полуденная (меридианная) высота: широта по высоте и склонению и время кульминации на "
     "долготе места",
     SightOnly,
     [](CommandOptions& o, const std::string&) -> std::optional<std::string> {
       o.noon = true;
       return std::nullopt;
     }},
    {"sights", 0, "ФАЙЛ",
     "наблюдения для обсервации, по одному в строке: дата время высота край [высота глаза "
     "[поправка индекса]], через пробелы или «;»; «-» — стандартный ввод; счислимое место "
     "--lat, --lon — на момент последнего",
     SightOnly,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       if (v.empty()) return "пустое имя файла";
       o.sights = v;
       return std::nullopt;
     }},
    {"course", 0, "ГРАДУСЫ", "истинный курс судна между наблюдениями (с --sights)", SightOnly,
     [](CommandOptions& o, const std::string& v) {
       return ReadDecimal<&CommandOptions::course>(o, v, 0, FullCircle, "курс");
     }},
    {"speed", 0, "УЗЛЫ", "скорость судна в узлах между наблюдениями (с --sights)", SightOnly,
     [](CommandOptions& o, const std::string& v) {
       return ReadDecimal<&CommandOptions::speed>(o, v, 0, HighestSpeed, "скорость", " узлов");
     }},
    {"format", 0, "svg", "лист прокладки SVG: счислимое место, линии положения и обсервация",
     SightOnly,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       if (v != "svg") return "ожидается svg";
       o.format = v;
       return std::nullopt;
     }},
    {"json", 0, nullptr, "вывести ответ объектом JSON", SightOnly,
     [](CommandOptions& o, const std::string&) -> std::optional<std::string> {
       o.json = true;
       return std::nullopt;
     }},
    {"help", 'h', nullptr, "показать эту справку", Every,
     [](CommandOptions& o, const std::string&) -> std::optional<std::string> {
       o.help = true;
       return std::nullopt;
     }},
}};

std::string OptionSynopsis(const OptionDefinition& option) {
  std::string synopsis;
  if (option.shortName != 0) synopsis = std::string("-") + option.shortName + ", ";
  synopsis += std::string("--") + option.name;
  if (option.valueName != nullptr) synopsis += std::string(" ") + option.valueName;
  return synopsis;
}

// Characters of a UTF-8 text: its bytes that start one.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

std::string OptionName(const OptionDefinition& option) { return std::string("--") + option.name; }

const char* Purpose(Command command) {
  if (command == Command::Sight) {
    return "Линия положения по высоте Солнца (точный расчет, ERFA): каждая поправка высоты по "
           "секстану, счислимая высота и азимут, перенос к Солнцу или от него; полуденная "
           "широта; обсервация по нескольким линиям.";
  }
  if (command == Command::Sun) {
    return "Солнце в момент по часам места (точный расчет, ERFA): истинный пеленг, видимая и "
           "истинная высота, склонение, часовые углы, уравнение времени, полудиаметр; с "
           "--compass — поправка компаса.";
  }
  return command == Command::Day
             ? "Результаты расчета на дату или ряд дат — строки окна программы, JSON или CSV."
             : "Расчет на каждый день от даты до конца года, как отчет окна программы.";
}

const char* CommandNotes(Command command) {
  if (command == Command::Sight) {
    return "\nОбсервация по трем высотам с плаванием между ними: ortivo sight --lat 55:45N --lon "
           "37:37E --zone 3 --sights высоты.txt --course 90 --speed 12 --format svg > лист.svg\n";
  }
  if (command == Command::Sun) {
    return "\nПроверка компаса на восходе: ortivo sun --date 15.12.2009 --lat 55:45N --lon 37:37E "
           "--zone 3 --at rising --height 12 --compass 120,5 --variation 11E\n";
  }
  return command == Command::Day
             ? ""
             : "\nСтраница отчета (html) считается как в окне: летнее время включается в последнее "
               "воскресенье марта и выключается в последнее воскресенье октября. Для пояса и "
               "летнего "
               "времени по правилам места — --tz с форматом csv, ics или svg.\n";
}

// Wraps words to the help's width, the first line after lead, the others under it.
std::string Wrapped(std::string line, std::string_view text, std::size_t indent) {
  std::string wrapped;
  std::string words;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (!words.empty() && Characters(line) + Characters(words) + 1 + Characters(word) > HelpWidth) {
      wrapped += line + words + "\n";
      line = std::string(indent, ' ');
      words.clear();
    }
    words += (words.empty() ? "" : " ") + std::string(word);
    start = end + 1;
  }
  return wrapped + line + words + "\n";
}

}  // namespace

std::string_view CommandName(Command command) {
  switch (command) {
    case Command::Day:
      return "day";
    case Command::Year:
      return "year";
    case Command::Sun:
      return "sun";
    case Command::Sight:
      return "sight";
  }
  return "";
}

precise::ObserverHorizon HorizonOf(const CommandOptions& options) {
  return options.horizon.value_or(precise::ObserverHorizon{});
}

CommandOutput UsageError(const std::string& message, std::optional<Command> command) {
  const std::string more = std::string(ProgramName) +
                           (command ? " " + std::string(CommandName(*command)) : "") + " --help";
  return {ExitUsage, "", std::string(ProgramName) + ": " + message + "\nСправка: " + more + "\n"};
}

std::string CommandHelp(Command command) {
  std::string help = "Использование: " + std::string(ProgramName) + " " +
                     std::string(CommandName(command)) + " [ПАРАМЕТРЫ]\n" + Purpose(command) +
                     "\n\nПараметры:\n";
  std::size_t width = 0;
  for (const OptionDefinition& option : Options) {
    if (option.commands & BitOf(command))
      width = std::max(width, Characters(OptionSynopsis(option)));
  }
  for (const OptionDefinition& option : Options) {
    if (!(option.commands & BitOf(command))) continue;
    const std::string synopsis = OptionSynopsis(option);
    std::string line = "  " + synopsis + std::string(width + 2 - Characters(synopsis), ' ');
    const std::string text = option.help != nullptr ? option.help : option.composedHelp();
    help += Wrapped(line, text, width + 4);
  }
  help += CommandNotes(command);
  help += "\nПример: " + std::string(ProgramName) + " " + std::string(CommandName(command)) +
          " --date 15.12.2009 --lat 55:45N --lon 37:37E --zone 3" +
          (command == Command::Sight ? " --time 10:30 --hs 10:30.0 --height 12" : "") + "\n";
  return help;
}

namespace {

// getopt_long's tables of a command's options, and the option of each value it gives.
struct OptionTables {
  std::vector<const OptionDefinition*> rows;
  std::vector<option> longOptions;
  std::string shortOptions = ":";  // a missing value is ':', not '?'

  const OptionDefinition* rowOf(int value) const {
    if (value == 0) return nullptr;  // getopt_long's unknown long option
    if (value >= LongOnly && value - LongOnly < static_cast<int>(rows.size())) {
      return rows[static_cast<std::size_t>(value - LongOnly)];
    }
    for (const OptionDefinition* row : rows) {
      if (row->shortName == value) return row;
    }
    return nullptr;
  }
};

OptionTables TablesOf(Command command) {
  OptionTables tables;
  for (const OptionDefinition& definition : Options) {
    if (!(definition.commands & BitOf(command))) continue;
    const int value = definition.shortName != 0 ? definition.shortName
                                                : LongOnly + static_cast<int>(tables.rows.size());
    const int argument = definition.valueName != nullptr ? required_argument : no_argument;
    tables.longOptions.push_back({definition.name, argument, nullptr, value});
    if (definition.shortName != 0) {
      tables.shortOptions += definition.shortName;
      if (argument == required_argument) tables.shortOptions += ':';
    }
    tables.rows.push_back(&definition);
  }
  tables.longOptions.push_back({nullptr, 0, nullptr, 0});
  return tables;
}

// The arguments as getopt_long takes them, over copies it may reorder.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& arguments) : copies_(arguments) {
    for (std::string& argument : copies_) argv_.push_back(argument.data());
    argv_.push_back(nullptr);
  }
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;
  int argc() const { return static_cast<int>(copies_.size()); }
  char** argv() { return argv_.data(); }
  const char* at(int index) const { return argv_[static_cast<std::size_t>(index)]; }
  // The value getopt_long found is an argument of its own ("--lat 55N", not "--lat=55N").
  bool valueApart() const { return optarg != nullptr && optind >= 2 && optarg == at(optind - 1); }

 private:
  std::vector<std::string> copies_;
  std::vector<char*> argv_;
};

// getopt_long takes an unambiguous abbreviation (--pre for --precise), which a later option would
// make ambiguous or change: only the whole name is taken. The refusal of an abbreviation.
std::optional<std::string> AbbreviationRefusal(const OptionTables& tables, const Arguments& args,
                                               int longIndex) {
  if (longIndex < 0) return std::nullopt;
  const std::string given = args.at(optind - (args.valueApart() ? 2 : 1));
  const std::string name = given.substr(2, given.find('=') - 2);
  if (name == tables.longOptions[static_cast<std::size_t>(longIndex)].name) return std::nullopt;
  return "неизвестный параметр: " + ShownValue("--" + name);
}

// What getopt_long found, read into the options; or why it is refused.
std::optional<std::string> ReadFound(const OptionTables& tables, const Arguments& args, int found,
                                     CommandOptions& options) {
  const std::string typed = optind >= 1 && optind <= args.argc() ? args.at(optind - 1) : "";
  if (found == '?') {
    if (tables.rowOf(optopt) != nullptr)
      return "параметр не принимает значения: " + ShownValue(typed);
    const std::string given = optopt != 0 ? std::string("-") + static_cast<char>(optopt)
                                          : typed.substr(0, typed.find('='));
    return "неизвестный параметр: " + ShownValue(given);
  }
  const OptionDefinition* row = tables.rowOf(found == ':' ? optopt : found);
  if (row == nullptr) return "неизвестный параметр";
  if (found == ':') return "у параметра нет значения: " + OptionName(*row);
  const std::string value = optarg != nullptr ? optarg : "";
  // A value forgotten before the next option: getopt took that option for the value
  // ("--date --lat 55:45N"). No value of an option starts with two dashes.
  if (args.valueApart() && value.rfind("--", 0) == 0)
    return "у параметра нет значения: " + OptionName(*row);
  if (const std::optional<std::string> refusal = row->read(options, value)) {
    return "неверное значение " + OptionName(*row) + " «" + ShownValue(value) + "»: " + *refusal;
  }
  return std::nullopt;
}

// The rules of the whole line, once every option is read.
std::optional<std::string> LineRefusal(Command command, const Arguments& args,
                                       const CommandOptions& options) {
  if (optind < args.argc()) return "лишний аргумент: " + ShownValue(args.at(optind));
  if (options.horizon && !options.precise && command != Command::Sun && command != Command::Sight) {
    return "--height только вместе с --precise";
  }
  return std::nullopt;
}

}  // namespace

ParsedOptions ParseCommandOptions(Command command, const std::vector<std::string>& arguments) {
  const OptionTables tables = TablesOf(command);
  Arguments args(arguments);
  const auto refused = [&](const std::string& message) -> ParsedOptions {
    return {std::nullopt, UsageError(message, command)};
  };
  CommandOptions options;
  opterr = 0;
  optind = 0;  // a fresh scan: GNU getopt starts over at 0
  while (true) {
    int longIndex = -1;
    const int found = getopt_long(args.argc(), args.argv(), tables.shortOptions.c_str(),
                                  tables.longOptions.data(), &longIndex);
    if (found == -1) break;
    if (const auto refusal = AbbreviationRefusal(tables, args, longIndex)) return refused(*refusal);
    if (const auto refusal = ReadFound(tables, args, found, options)) return refused(*refusal);
  }
  if (const auto refusal = LineRefusal(command, args, options)) return refused(*refusal);
  return {options, std::nullopt};
}

}  // namespace ortivo
