"""What the screen reader Orca says while the page is used in Chromium from the keyboard alone.

The browser (started by run_on_accessibility_bus.sh on an empty tab) is shown on the virtual
desktop; Orca starts with its debug log, and the page is opened from the address bar. Compute on empty fields is refused once; a day of 35
shows its warning box, read once, and the refusal is not read again when it closes; Moscow is
typed over the selected texts, the seagull writes the year table, whose four files Tab reads with
their formats; Compute speaks the rising line once and nothing else; F2 goes to the panel «Пеленг Солнца»,
whose fields Orca names, and its button speaks the compass error once, as `ortivo sun` prints it,
and it is not read again later; Tab goes on to the panel «Обсервация по Солнцу», whose fields Orca
names, and its button speaks the intercept once, as `ortivo sight` prints it, not read again later;
F2 goes back to the window; the about box is read as it
opens, keeps the focus on Tab and closes with Escape; the exit fish and «Да» say that the
program has closed, and the browser ends with its tab.
Every spoken text is a SPEECH OUTPUT line of the log; every wait has a bounded timeout.

    ORTIVO_PAGE_URL=file://…/index.html page_through_orca.py BROWSER_PID HOME
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_keyboard import (MoscowFieldTexts, expect, keys, type_fields, typed,  # noqa: E402
                              visible_windows, wait_for)
from orca_session import OrcaLog, run_with_orca, settled  # noqa: E402

Title = 'Лоцбук "Румбель - 2008"'
BoxTitle = 'ЛБ "Румбель-2008"'
DialogRole = "диалог"
IncompleteInput = "Вы ввели неполные данные!"
DayWarning = "Полундра! В месяце не более 31 дня!"
MoscowRising = "Восход солнца в 8 час 53 мин"
MoscowSetting = "Заход солнца в 15 час 56 мин"
CompletionText = "Расчеты закончены и произведена их запись в файл!"
YearFiles = [("ortivo55.75.html", "страница"), ("ortivo55.75.csv", "таблица"),
             ("ortivo55.75.ics", "календарь"), ("ortivo55.75.svg", "диаграмма")]
AboutFish = 'Справка "О программе"'
ExitFish = "Сход с борта"
AboutHeading = "Расчет восхода и захода Солнца"
AboutTextStart = "В данной автономной программе вы сможете вычислить восход и заход Солнца"
LeaveQuestion = "Хотите сойти с борта ?"
LeftText = "Вы сошли с борта: программа закрыта. Чтобы начать снова, обновите страницу."
Clock = re.compile(r"Время \d")  # the window's clock line, «Время 2:13:45»
AddressBar = "Address and search bar"
DayField = "Дата: день"
LoadedPage = "Завершение загрузки " + Title
PanelFields = ["Время по часам (ЧЧ:ММ или ЧЧ:ММ:СС)", "Пеленг по компасу, градусы",
               "Магнитное склонение с карты, градусы (5,2E или 3W)"]
PanelButton = "Рассчитать пеленг"
PanelTexts = ["9:30", "138,5", "11E"]
CompassError = "Поправка компаса ΔK"
# The page writes numbers in the browser's language: Debian's chromium without chromium-l10n has
# en-US alone (its clock says «2:22:07 AM»), whose decimal separator is a point.
SightFields = [("Время наблюдения по часам (ЧЧ:ММ:СС)", "12:00"),
               ("Высота по секстану Hs (23:45,6)", "10:30.0"), ("Край Солнца", None),
               ("Поправка индекса, минуты (на дуге со знаком минус)", "0.8"),
               ("Высота глаза, метры", "12")]
SightButton = "Рассчитать линию положения"
Intercept = "Перенос: "
PageSeparator = "."


def compass_error_line():
    """The compass error of the panel's question as `ortivo sun` says it, in the same language."""
    answer = subprocess.run(
        [os.environ["ORTIVO_PROGRAM"], "sun", "--date", "15.12.2009", "--time", PanelTexts[0],
         "--lat", "55:45N", "--lon", "37:37E", "--zone", "3", "--compass", PanelTexts[1],
         "--variation", PanelTexts[2], "--separator", PageSeparator], capture_output=True, text=True, check=True)
    line = [line for line in answer.stdout.splitlines() if line.startswith(CompassError)]
    expect(len(line) == 1, "ortivo sun printed no compass error: %r" % answer.stdout)
    return line[0]


def intercept_line():
    """The intercept of the panel's sight as `ortivo sight` says it, in the same language."""
    answer = subprocess.run(
        [os.environ["ORTIVO_PROGRAM"], "sight", "--date", "15.12.2009", "--time", SightFields[0][1],
         "--hs", SightFields[1][1], "--index-error", SightFields[3][1], "--height", SightFields[4][1],
         "--lat", "55:45N", "--lon", "37:37E", "--zone", "3", "--separator", PageSeparator],
        capture_output=True, text=True, check=True)
    line = [line for line in answer.stdout.splitlines() if line.startswith("Перенос n = Ho − Hc: ")]
    expect(len(line) == 1, "ortivo sight printed no intercept: %r" % answer.stdout)
    return Intercept + line[0].split(": ", 1)[1]


def check(log):
    def once(text):
        """Said exactly once, and not again once Orca has handled what the page did after it: the
        events of the clock's next two seconds."""
        settled(log, Clock)
        said = [line for line in log.spoken() if text in line]
        log.show(text)
        expect(len(said) == 1, "%r heard %d times: %r" % (text, len(said), said))

    # The browser starts on an empty tab; the page is opened from the address bar once Orca runs
    # (Orca reads a page it saw load), and takes the focus in the day field.
    window = wait_for("the browser's window", lambda: visible_windows("Chromium"))
    subprocess.run(["xdotool", "windowfocus", window[0]], check=True)
    log.heard("Chromium")
    log.heard(AddressBar)
    keys("ctrl+l")
    typed(os.environ["ORTIVO_PAGE_URL"])
    keys("Return")
    wait_for("the page's window", lambda: visible_windows(Title))
    # Orca says that the page has loaded, or names the day field, which takes the focus (which
    # of the two varies); it has taken the page in once it has handled the clock's events after.
    wait_for("Orca to meet the page", lambda: log.count(LoadedPage) or log.count(DayField))
    settled(log, Clock)
    # Shift+Tab goes round to the exit fish and Tab back to the day field, which Orca names.
    log.move_focus("Дата: день", "shift+Tab", "Tab")

    # Compute on empty fields: the refusal, once.
    log.move_focus("Вычислить", "Tab", "Tab", "Tab", "Tab")
    keys("space")
    log.heard(IncompleteInput)
    once(IncompleteInput)

    # A day of 35: the warning box read once; when it closes the refusal is not read again.
    log.move_focus("Дата: день", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    typed("35")
    log.heard(BoxTitle + " " + DialogRole + " " + DayWarning)
    keys("Return")
    log.heard("Дата: день запись 35")
    once(DayWarning)
    once(IncompleteInput)

    # Moscow, each field reached by Tab with its text selected, so the typed text replaces it.
    keys("BackSpace", "BackSpace")
    type_fields(MoscowFieldTexts)
    log.heard("Поправки: сумерки запись -6 выделен")
    log.move_focus("Координаты городов ссылка", "Tab")
    log.move_focus("Расчет данных до конца года с записью в файл", "Tab")

    # The seagull: the page computes the year at once, so of the status line's texts only the
    # completion is spoken, once; then the four files on Tab.
    keys("space")
    log.heard(CompletionText)
    once(CompletionText)
    for name, word in YearFiles:
        log.move_focus("%s (%s)" % (name, word), "Tab")
        log.show(name)

    # Compute: the rising line once, and none of the other lines.
    log.move_focus("Вычислить", *["shift+Tab"] * 14)
    keys("space")
    log.heard(MoscowRising)
    once(MoscowRising)
    expect(log.count(MoscowSetting) == 0, "the setting line was spoken")

    # F2 to the panel «Пеленг Солнца»: each field named as it takes the focus and typed over; its
    # button speaks the compass error once, the line `ortivo sun` prints for the same question.
    # F2 again goes back to the day field, and Tab on to Compute.
    for key, name, text in zip(["F2", "Tab", "Tab"], PanelFields, PanelTexts):
        log.move_focus(name, key)
        log.show(name)
        keys("ctrl+a")
        typed(text)
    log.move_focus(PanelButton, "Tab")
    keys("space")
    expected = compass_error_line()
    log.heard(expected)
    once(CompassError)
    expect(log.count(CompassError) == log.count(expected),
           "the compass error heard otherwise than %r" % expected)

    # Tab on to the panel «Обсервация по Солнцу»: each field named and typed over (the limb kept);
    # its button speaks the intercept once, as `ortivo sight` prints it. F2 goes back to the day
    # field.
    for name, text in SightFields:
        log.move_focus(name, "Tab")
        log.show(name)
        if text:
            keys("ctrl+a")
            typed(text)
    log.move_focus(SightButton, "Tab", "Tab", "Tab", "Tab")
    keys("space")
    log.heard(intercept_line())
    once(Intercept)
    log.move_focus("Дата: день", "F2")
    log.move_focus("Вычислить", "Tab", "Tab", "Tab", "Tab")

    # The about fish after the eight fields behind Compute, the link and the four files (the
    # result hid the seagull): the box read as it opens, Tab stays in it, Escape closes it.
    log.move_focus(AboutFish, *["Tab"] * 14)
    keys("Return")
    log.heard(BoxTitle + " " + DialogRole + " " + AboutHeading)
    log.heard(AboutTextStart)
    log.show(AboutTextStart)
    exits = log.count(ExitFish)
    keys("Tab", "Tab")
    settled(log, Clock)
    expect(log.count(ExitFish) == exits, "Tab left the about box")
    log.move_focus(AboutFish, "Escape")

    # Leave through the exit fish: the question, then «Да». A tab with a history cannot be
    # closed by its page, which says what happened; the user closes the tab, and the browser ends.
    log.move_focus(ExitFish, "Tab")
    keys("Return")
    log.heard(BoxTitle + " " + DialogRole + " " + LeaveQuestion)
    keys("Return")
    log.heard(LeftText)
    log.show(LeftText)
    keys("ctrl+w")

    # Nor is the compass error read again when a box closes or the focus comes back.
    compass = [line for line in log.spoken() if CompassError in line]
    expect(len(compass) == 1, "the compass error heard %d times: %r" % (len(compass), compass))
    intercepts = [line for line in log.spoken() if Intercept in line]
    expect(len(intercepts) == 1, "the intercept heard %d times: %r" % (len(intercepts), intercepts))
    clock = [line for line in log.spoken() if Clock.search(line)]
    expect(clock == [], "the clock was spoken: %r" % clock)


def main():
    return run_with_orca(OrcaLog(), check, "browser")


if __name__ == "__main__":
    sys.exit(main())
