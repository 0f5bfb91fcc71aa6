#include "cli/command_options.h"

#include <getopt.h>

#include <array>
#include <charconv>
#include <string_view>

#include "cli/shown_text.h"
#include "precise/horizon.h"

namespace ortivo {

namespace {

constexpr char Program[] = "ortivo";
constexpr std::size_t HelpWidth = 80;
constexpr int LongOnly = 256;  // getopt_long's value of an option without a short name: 256 + row
constexpr int LongestRange = 100000;  // days of --days: some 270 years

enum CommandSet : unsigned { DayOnly = 1, YearOnly = 2, Both = 3 };

unsigned BitOf(Command command) { return command == Command::Day ? DayOnly : YearOnly; }

// Stores the value; a usage message (the option's name is added before it) when the option does
// not take it.
using Reader = std::optional<std::string> (*)(CommandOptions&, const std::string& value);

struct OptionDefinition {
  const char* name;
  char shortName;         // 0: none
  const char* valueName;  // nullptr: a switch
  const char* help;
  unsigned commands;
  Reader read;
};

std::optional<std::string> ReadDays(CommandOptions& o, const std::string& value) {
  int days = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), days);
  if (error != std::errc() || end != value.data() + value.size() || days < 1 ||
      days > LongestRange) {
    return "ожидается число дней от 1 до " + std::to_string(LongestRange);
  }
  o.days = days;
  return std::nullopt;
}

// A height of eye in metres, with a decimal point or comma, from 0 to the highest the dip of the
// horizon holds for.
std::optional<std::string> ReadHeight(CommandOptions& o, const std::string& value) {
  std::string text = value;
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  double height = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), height);
  if (error != std::errc() || end != text.data() + text.size() || !(height >= 0) ||
      height > precise::HighestEye) {
    return "ожидается высота глаза в метрах от 0 до " +
           std::to_string(static_cast<int>(precise::HighestEye));
  }
  o.heightOfEye = height;
  return std::nullopt;
}

std::optional<std::string> ReadPrecise(CommandOptions& o, const std::string&) {
  o.precise = true;
  return std::nullopt;
}

// The option table: the order of the help.
constexpr std::array<OptionDefinition, 21> Options = {{
    {"date", 0, "ДД.ММ.ГГГГ",
     "дата: день, месяц и год (по умолчанию — сегодня по местному времени, с --tz — в его зоне)",
     Both,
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
     "(-33.92 — южная); округляется до целой минуты",
     Both,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       o.latitude = v;
       return std::nullopt;
     }},
    {"lon", 0, "ДОЛГОТА",
     "долгота в тех же видах с буквой E или W (-70.67 — западная); округляется до целой минуты",
     Both,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       o.longitude = v;
       return std::nullopt;
     }},
    {"zone", 0, "N", "номер часового пояса: 3, +3, западные со знаком минус", Both,
     [](CommandOptions& o, const std::string& v) -> std::optional<std::string> {
       o.zone = v;
       return std::nullopt;
     }},
    {"summer", 0, nullptr, "летнее время: +1 час", Both,
     [](CommandOptions& o, const std::string&) -> std::optional<std::string> {
       o.summer = true;
       return std::nullopt;
     }},
    {"tz", 0, "ЗОНА",
     "часовой пояс по базе tzdata, например Europe/Moscow: пояс и летнее время каждого дня по ее "
     "правилам (вместо --zone и --summer)",
     Both,
     [](CommandOptions& o, const std::string& v) -> std::
                                                     optional<std::string> {
                                                       o.timeZone = v;
                                                       return std::nullopt;
                                                     }},
    {"utc", 0, nullptr, "время по Гринвичу (UTC) вместо местного", Both,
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
     Both,
     [](CommandOptions& o, const std::string& v) -> std::
                                                     optional<std::string> {
                                                       if (v != "," && v != ".")
                                                         return "ожидается , или .";
                                                       o.separator = v.front();
                                                       return std::nullopt;
                                                     }},
    {"json", 0, nullptr, "вывести каждый день объектом JSON в строке (как --format json)", DayOnly,
     [](CommandOptions& o, const std::string&) -> std::optional<std::string> {
       o.json = true;
       return std::nullopt;
     }},
    {"format", 0, "ФОРМАТ",
     "day: text — строки окна (по умолчанию), json — JSON Lines, csv — таблица; year: html — "
     "страница отчета (по умолчанию), csv — таблица, ics — календарь, svg — рисунок года",
     Both,
     [](CommandOptions& o, const std::string& v) -> std::
                                                     optional<std::string> {
                                                       o.format = v;
                                                       return std::nullopt;
                                                     }},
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
    {"height", 0, "МЕТРЫ",
     "высота глаза над морем для точного расчета: наклонение видимого горизонта 1,76′ × √h "
     "раньше восход и позже заход (только с --precise)",
     Both, ReadHeight},
    {"help", 'h', nullptr, "показать эту справку", Both,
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
  return command == Command::Day
             ? "Результаты расчета на дату или ряд дат — строки окна программы, JSON или CSV."
             : "Расчет на каждый день от даты до конца года, как отчет окна программы.";
}

const char* CommandNotes(Command command) {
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

std::string_view CommandName(Command command) { return command == Command::Day ? "day" : "year"; }

CommandOutput UsageError(const std::string& message, std::optional<Command> command) {
  const std::string more =
      command ? "ortivo " + std::string(CommandName(*command)) + " --help" : "ortivo --help";
  return {ExitUsage, "", std::string(Program) + ": " + message + "\nСправка: " + more + "\n"};
}

std::string CommandHelp(Command command) {
  std::string help = "Использование: ortivo " + std::string(CommandName(command)) +
                     " [ПАРАМЕТРЫ]\n" + Purpose(command) + "\n\nПараметры:\n";
  std::size_t width = 0;
  for (const OptionDefinition& option : Options) {
    if (option.commands & BitOf(command))
      width = std::max(width, Characters(OptionSynopsis(option)));
  }
  for (const OptionDefinition& option : Options) {
    if (!(option.commands & BitOf(command))) continue;
    const std::string synopsis = OptionSynopsis(option);
    std::string line = "  " + synopsis + std::string(width + 2 - Characters(synopsis), ' ');
    help += Wrapped(line, option.help, width + 4);
  }
  help += CommandNotes(command);
  help += "\nПример: ortivo " + std::string(CommandName(command)) +
          " --date 15.12.2009 --lat 55:45N --lon 37:37E --zone 3\n";
  return help;
}

ParsedOptions ParseCommandOptions(Command command, const std::vector<std::string>& arguments) {
  // getopt_long's tables, for the options of this command.
  std::vector<const OptionDefinition*> rows;
  std::vector<option> longOptions;
  std::string shortOptions = ":";  // a missing value is ':', not '?'
  for (const OptionDefinition& definition : Options) {
    if (!(definition.commands & BitOf(command))) continue;
    const int value =
        definition.shortName != 0 ? definition.shortName : LongOnly + static_cast<int>(rows.size());
    const int argument = definition.valueName != nullptr ? required_argument : no_argument;
    longOptions.push_back({definition.name, argument, nullptr, value});
    if (definition.shortName != 0) {
      shortOptions += definition.shortName;
      if (argument == required_argument) shortOptions += ':';
    }
    rows.push_back(&definition);
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});
  const auto rowOf = [&](int value) -> const OptionDefinition* {
    if (value == 0) return nullptr;  // getopt_long's unknown long option
    if (value >= LongOnly && value - LongOnly < static_cast<int>(rows.size())) {
      return rows[static_cast<std::size_t>(value - LongOnly)];
    }
    for (const OptionDefinition* row : rows) {
      if (row->shortName == value) return row;
    }
    return nullptr;
  };

  std::vector<std::string> copies = arguments;
  std::vector<char*> argv;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copies.size());

  CommandOptions options;
  opterr = 0;
  optind = 0;  // a fresh scan: GNU getopt starts over at 0
  for (;;) {
    const int found =
        getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
    if (found == -1) break;
    const std::string typed = optind >= 1 && optind <= argc ? argv[optind - 1] : "";
    if (found == '?') {
      const OptionDefinition* row = rowOf(optopt);
      if (row != nullptr) {
        return {std::nullopt,
                UsageError("параметр не принимает значения: " + ShownText(typed), command)};
      }
      const std::string given = optopt != 0 ? std::string("-") + static_cast<char>(optopt)
                                            : typed.substr(0, typed.find('='));
      return {std::nullopt, UsageError("неизвестный параметр: " + ShownText(given), command)};
    }
    const OptionDefinition* row = rowOf(found == ':' ? optopt : found);
    if (row == nullptr) return {std::nullopt, UsageError("неизвестный параметр", command)};
    if (found == ':') {
      return {std::nullopt, UsageError("у параметра нет значения: " + OptionName(*row), command)};
    }
    const std::string value = optarg != nullptr ? optarg : "";
    if (const auto refusal = row->read(options, value)) {
      return {std::nullopt, UsageError("неверное значение " + OptionName(*row) + " «" +
                                           ShownText(value) + "»: " + *refusal,
                                       command)};
    }
  }
  if (optind < argc) {
    return {std::nullopt,
            UsageError("лишний аргумент: " + ShownText(argv[static_cast<std::size_t>(optind)]),
                       command)};
  }
  if (options.heightOfEye && !options.precise) {
    return {std::nullopt, UsageError("--height только вместе с --precise", command)};
  }
  return {options, std::nullopt};
}

}  // namespace ortivo
