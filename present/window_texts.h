// The texts of the window besides its layout: the message boxes, the exit question, the greeting
// after a year report and the prefixes of the date and clock lines. Texts are UTF-8.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ortivo {

// The title of every message box and of the about box, and the message boxes' buttons.
inline constexpr std::string_view ShortProgramTitle = "ЛБ \"Румбель-2008\"";
inline constexpr std::string_view OkText = "OK";
inline constexpr std::string_view YesText = "Да";
inline constexpr std::string_view NoText = "Нет";

inline constexpr std::string_view LeaveQuestion = "Хотите сойти с борта ?";

// A page cannot always close its tab: after "Да" it says what happened.
inline constexpr std::string_view LeftText =
    "Вы сошли с борта: программа закрыта. Чтобы начать снова, обновите страницу.";

// The names a screen reader gives the page's results and the files of its year table, and the
// formats of those files, by the file name's ending.
inline constexpr std::string_view ResultsName = "Результаты расчета";
inline constexpr std::string_view YearFilesName = "Файлы расчета до конца года";
struct FileFormat {
  std::string_view ending;
  std::string_view word;
};
inline constexpr std::array<FileFormat, 4> YearFileFormats = {{
    {".html", "страница"},
    {".csv", "таблица"},
    {".ics", "календарь"},
    {".svg", "диаграмма"},
}};

// "Сегодня " and the short date; "Время " and the long time.
inline constexpr std::string_view DatePrefix = "Сегодня ";
inline constexpr std::string_view ClockPrefix = "Время ";

// The greeting sequence, one step a tick of its timer after a finished report: the greeting at the
// first tick, then the status line hidden and the timer stopped at the second.
inline constexpr std::string_view GreetingText = "Желаю удачи!";
struct GreetingStep {
  std::optional<std::string_view> text;  // the status line's new text
  bool stop = false;                     // hide the status line and stop the timer
};
constexpr GreetingStep GreetingStepAt(int tick) {
  constexpr int FirstGreetingTick = 1;
  constexpr int LastGreetingTick = 2;
  GreetingStep step;
  if (tick == FirstGreetingTick) step.text = GreetingText;
  step.stop = tick == LastGreetingTick;
  return step;
}

}  // namespace ortivo
