#include "cli/command_line.h"

#include <ostream>
#include <sstream>

#include "cli/commands/day_command.h"
#include "cli/commands/sight_command.h"
#include "cli/commands/sun_command.h"
#include "cli/commands/year_command.h"
#include "cli/options/command_options.h"
#include "cli/options/shown_text.h"

namespace ortivo {

namespace {

constexpr char Version[] = ORTIVO_VERSION;

const char GeneralHelp[] =
    "Использование: ortivo [КОМАНДА [ПАРАМЕТРЫ]]\n"
    "Расчет восхода и захода Солнца, сумерек, склонения и азимута восхода.\n"
    "Без аргументов запускает окно программы.\n"
    "\n"
    "Команды:\n"
    "  day    восход, заход и сумерки на дату или ряд дат: строками окна, в JSON или CSV\n"
    "  year   расчет от даты до конца года: страница отчета, таблица, календарь или рисунок\n"
    "  sun    пеленг и высота Солнца в момент по часам, поправка компаса\n"
    "  sight  линия положения по высоте Солнца, полуденная широта, обсервация\n"
    "\n"
    "Параметры:\n"
    "  -h, --help     показать эту справку\n"
    "  --version      показать версию программы\n"
    "\n"
    "Справка по команде: ortivo КОМАНДА --help\n"
    "Код завершения: 0 — готово, 1 — данные отклонены (сообщение окна на стандартном выводе\n"
    "ошибок), 2 — ошибка в командной строке, 3 — не удалось записать файл.\n";

int Print(const CommandOutput& output, std::ostream& out, std::ostream& err) {
  out << output.out;
  err << output.err;
  return output.status;
}

int RunCommand(Command command, const std::vector<std::string>& arguments,
               const CommandContext& context, std::ostream& out, std::ostream& err) {
  // The parser takes the program's name first; the command is not among the options.
  std::vector<std::string> options(arguments.begin() + 2, arguments.end());
  options.insert(options.begin(), arguments.front());
  const ParsedOptions parsed = ParseCommandOptions(command, options);
  if (parsed.error) return Print(*parsed.error, out, err);
  if (parsed.options->help) return Print({ExitOk, CommandHelp(command), ""}, out, err);
  switch (command) {
    case Command::Day:
      return RunDayCommand(*parsed.options, context, out, err);
    case Command::Year:
      return RunYearCommand(*parsed.options, context, out, err);
    case Command::Sun:
      return RunSunCommand(*parsed.options, context, out, err);
    case Command::Sight:
      return RunSightCommand(*parsed.options, context, out, err);
  }
  return ExitUsage;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& arguments, const CommandContext& context,
                   std::ostream& out, std::ostream& err) {
  if (arguments.size() < 2) return Print(UsageError("не указана команда", std::nullopt), out, err);
  const std::string& command = arguments[1];
  if (command == "day") return RunCommand(Command::Day, arguments, context, out, err);
  if (command == "year") return RunCommand(Command::Year, arguments, context, out, err);
  if (command == "sun") return RunCommand(Command::Sun, arguments, context, out, err);
  if (command == "sight") return RunCommand(Command::Sight, arguments, context, out, err);
  const bool alone = arguments.size() == 2;
  if (command == "--version" || command == "--help" || command == "-h") {
    if (!alone) {
      return Print(UsageError("лишний аргумент: " + ShownValue(arguments[2]), std::nullopt), out,
                   err);
    }
    if (command == "--version") {
      return Print({ExitOk, std::string(ProgramName) + " " + Version + "\n", ""}, out, err);
    }
    return Print({ExitOk, GeneralHelp, ""}, out, err);
  }
  if (!command.empty() && command.front() == '-') {
    return Print(UsageError("неизвестный параметр: " + ShownValue(command), std::nullopt), out,
                 err);
  }
  return Print(UsageError("неизвестная команда: " + ShownValue(command), std::nullopt), out, err);
}

CommandOutput RunCommandLine(const std::vector<std::string>& arguments,
                             const CommandContext& context) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCommandLine(arguments, context, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace ortivo
