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
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_through_orca import (OrcaLog, Spoken, expect, keys, run_with_orca,  # noqa: E402
                                 typed, visible_windows, wait_for)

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
Settle = 3.0  # seconds in which a repeated announcement would have come


# Each line of Orca's log starts with the time; a spoken text with a line feed in it (a message
# box's exclamation and message) goes on in the lines after it.
LogLineStart = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")


class PageOrcaLog(OrcaLog):
    def spoken(self):
        with self.lock:
            lines = list(self.lines)
        joined = []
        for line in lines:
            if joined and not LogLineStart.match(line):
                joined[-1] += " " + line
            else:
                joined.append(line)
        return [match.group(1) for match in map(Spoken.search, joined) if match]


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
    def heard(text, times=1):
        return wait_for("Orca to say %r %d times" % (text, times),
                        lambda: log.count(text) >= times)

    def focus_on(name):
        before = log.count(name)
        return lambda: wait_for("Orca to name %r" % name, lambda: log.count(name) > before)

    def once(text):
        """Said exactly once, and not again a moment later."""
        time.sleep(Settle)
        said = [line for line in log.spoken() if text in line]
        log.show(text)
        expect(len(said) == 1, "%r heard %d times: %r" % (text, len(said), said))

    # The browser starts on an empty tab; the page is opened from the address bar once Orca runs
    # (Orca reads a page it saw load), and takes the focus in the day field.
    window = wait_for("the browser's window", lambda: visible_windows("Chromium"))
    subprocess.run(["xdotool", "windowfocus", window[0]], check=True)
    heard("Chromium")
    keys("ctrl+l")
    time.sleep(1)
    typed(os.environ["ORTIVO_PAGE_URL"])
    keys("Return")
    wait_for("the page's window", lambda: visible_windows(Title))
    time.sleep(2)  # Orca takes the page in
    # Shift+Tab goes round to the exit fish and Tab back to the day field, which Orca names.
    arrived = focus_on("Дата: день")
    keys("shift+Tab", "Tab")
    arrived()

    # Compute on empty fields: the refusal, once.
    arrived = focus_on("Вычислить")
    keys("Tab", "Tab", "Tab", "Tab")
    arrived()
    keys("space")
    heard(IncompleteInput)
    once(IncompleteInput)

    # A day of 35: the warning box read once; when it closes the refusal is not read again.
    arrived = focus_on("Дата: день")
    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    arrived()
    typed("35")
    heard(BoxTitle + " " + DialogRole + " " + DayWarning)
    keys("Return")
    heard("Дата: день запись 35")
    once(DayWarning)
    once(IncompleteInput)

    # Moscow, each field reached by Tab with its text selected, so the typed text replaces it.
    keys("BackSpace", "BackSpace")
    for text in ["15", "12", "2009", "55", None, "37", "3", "45", "37", "n", "e", None]:
        if text:
            typed(text)
        keys("Tab")
    heard("Поправки: сумерки запись -6 выделен")
    arrived = focus_on("Координаты городов ссылка")
    keys("Tab")
    arrived()
    arrived = focus_on("Расчет данных до конца года с записью в файл")
    keys("Tab")
    arrived()

    # The seagull: the page computes the year at once, so of the status line's texts only the
    # completion is spoken, once; then the four files on Tab.
    keys("space")
    heard(CompletionText)
    once(CompletionText)
    for name, word in YearFiles:
        arrived = focus_on("%s (%s)" % (name, word))
        keys("Tab")
        arrived()
        log.show(name)

    # Compute: the rising line once, and none of the other lines.
    arrived = focus_on("Вычислить")
    keys(*["shift+Tab"] * 14)
    arrived()
    keys("space")
    heard(MoscowRising)
    once(MoscowRising)
    expect(log.count(MoscowSetting) == 0, "the setting line was spoken")

    # F2 to the panel «Пеленг Солнца»: each field named as it takes the focus and typed over; its
    # button speaks the compass error once, the line `ortivo sun` prints for the same question.
    # F2 again goes back to the day field, and Tab on to Compute.
    for key, name, text in zip(["F2", "Tab", "Tab"], PanelFields, PanelTexts):
        arrived = focus_on(name)
        keys(key)
        arrived()
        log.show(name)
        keys("ctrl+a")
        typed(text)
    arrived = focus_on(PanelButton)
    keys("Tab")
    arrived()
    keys("space")
    expected = compass_error_line()
    heard(expected)
    once(CompassError)
    expect(log.count(CompassError) == log.count(expected),
           "the compass error heard otherwise than %r" % expected)

    # Tab on to the panel «Обсервация по Солнцу»: each field named and typed over (the limb kept);
    # its button speaks the intercept once, as `ortivo sight` prints it. F2 goes back to the day
    # field.
    for name, text in SightFields:
        arrived = focus_on(name)
        keys("Tab")
        arrived()
        log.show(name)
        if text:
            keys("ctrl+a")
            typed(text)
    arrived = focus_on(SightButton)
    keys("Tab", "Tab", "Tab", "Tab")
    arrived()
    keys("space")
    intercept = intercept_line()
    heard(intercept)
    once(Intercept)
    arrived = focus_on("Дата: день")
    keys("F2")
    arrived()
    arrived = focus_on("Вычислить")
    keys("Tab", "Tab", "Tab", "Tab")
    arrived()

    # The about fish after the eight fields behind Compute, the link and the four files (the
    # result hid the seagull): the box read as it opens, Tab stays in it, Escape closes it.
    arrived = focus_on(AboutFish)
    keys(*["Tab"] * 14)
    arrived()
    keys("Return")
    heard(BoxTitle + " " + DialogRole + " " + AboutHeading)
    heard(AboutTextStart)
    log.show(AboutTextStart)
    exits = log.count(ExitFish)
    keys("Tab", "Tab")
    time.sleep(Settle)
    expect(log.count(ExitFish) == exits, "Tab left the about box")
    arrived = focus_on(AboutFish)
    keys("Escape")
    arrived()

    # Leave through the exit fish: the question, then «Да». A tab with a history cannot be
    # closed by its page, which says what happened; the user closes the tab, and the browser ends.
    arrived = focus_on(ExitFish)
    keys("Tab")
    arrived()
    keys("Return")
    heard(BoxTitle + " " + DialogRole + " " + LeaveQuestion)
    keys("Return")
    heard(LeftText)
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
    return run_with_orca(PageOrcaLog(), check, "browser")


if __name__ == "__main__":
    sys.exit(main())
