"""What the screen reader Orca says while the window is used from the keyboard alone.

Starts Orca with a preferences folder of its own and its debug log, then presses Compute on
empty fields twice, types Moscow, writes the year report with the seagull, computes the day,
opens and closes the about box and leaves through the exit fish; each step waits until Orca has said what it should. The spoken
texts are the log's SPEECH OUTPUT lines: the log shows them whether or not a speech server
answers. Every wait polls with a bounded timeout (desktop_keyboard.py, orca_session.py).

    window_through_orca.py PROGRAM_PID HOME
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_keyboard import (MoscowFieldTexts, expect, keys, type_fields,  # noqa: E402
                              typed, visible_windows, wait_for)
from orca_session import OrcaLog, run_with_orca  # noqa: E402

Title = 'Лоцбук "Румбель - 2008"'
FrameRole = "рамка"
IncompleteInput = "Вы ввели неполные данные!"
WaitText = "Подождите, пожалуйста! Ведутся расчеты и запись в файл!"
CompletionText = "Расчеты закончены и произведена их запись в файл!"
GreetingText = "Желаю удачи!"
MoscowRising = "Восход солнца в 8 час 53 мин"
LeaveQuestion = "Хотите сойти с борта ?"
ClockStart = "Время "
Notification = "уведомление "  # the role Orca names before a notification's text
AboutFish = 'Справка "О программе"'
AboutBoxTitle = 'ЛБ "Румбель-2008"'
DialogRole = "диалог"
AboutHeading = "Расчет восхода и захода Солнца"
AboutTextStart = "В данной автономной программе вы сможете вычислить восход и заход Солнца"
CompanionTitle = "Солнце: пеленг и обсервация"
CompanionTime = "Время по часам (ЧЧ:ММ или ЧЧ:ММ:СС)"
# Moscow, 15.12.2009 09:30 by the clock of zone 3: the true bearing 140.6, read on the compass as
# 130.5 (with the point, whatever the locale).
CompassError = "Поправка компаса ΔK = +10,1° (E)"
SightTime = "Время наблюдения по часам (ЧЧ:ММ:СС)"
SightHeight = "Высота глаза, метры"
Intercept = "Перенос: "


def check(log):
    # The window as Orca meets it: a frame, with the focus in the day field.
    log.heard(Title + " " + FrameRole)
    log.heard("Дата: день")

    # Compute on empty fields says so at once, and again at the second press.
    log.move_focus("Вычислить", "Tab", "Tab", "Tab", "Tab")
    keys("space")
    log.heard(Notification + IncompleteInput)
    keys("space")
    log.heard(Notification + IncompleteInput, 2)
    log.show(IncompleteInput)

    log.move_focus("Дата: день", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")

    # Moscow, field by field in the Tab order; Tab passes over the Compute button after the
    # latitude degrees.
    type_fields(MoscowFieldTexts)
    log.move_focus("Координаты городов", "Tab")
    log.move_focus("Расчет данных до конца года с записью в файл", "Tab")

    # The seagull: the wait text, the completion text and the greeting, once each.
    keys("space")
    log.heard(Notification + GreetingText)
    for text in (WaitText, CompletionText, GreetingText):
        said = [line for line in log.spoken() if text in line]
        log.show(text)
        expect(len(said) == 1 and said[0].rstrip() == Notification + text,
               "%r heard as %r" % (text, said))

    # Back to Compute: the rising line at once.
    log.move_focus("Вычислить", *["shift+Tab"] * 10)
    keys("space")
    log.heard(Notification + MoscowRising)
    said = [line for line in log.spoken() if MoscowRising in line]
    log.show(MoscowRising)
    expect(len(said) == 1, "the rising line heard as %r" % said)

    # F2: the companion window with the panel «Пеленг Солнца», over the window's fields; the
    # compass error said once. F2 there goes back to the window, its focus on Compute.
    keys("F2")
    wait_for("the companion to open", lambda: visible_windows(CompanionTitle))
    arrived = log.focus_on(CompanionTime)
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", CompanionTitle, "windowfocus"],
                   check=True)
    arrived()
    keys("ctrl+a")
    typed("09:30")
    keys("Tab")
    typed("130.5")
    keys("Tab")
    typed("7.5W")
    keys("Return")
    log.heard(Notification + CompassError)
    time.sleep(1)
    said = [line for line in log.spoken() if "Поправка компаса" in line]
    log.show("Поправка компаса")
    expect(said == [Notification + CompassError], "the compass error heard as %r" % said)
    # The sight's panel after the bearing's button: a lower limb's altitude at 12:30 from 12 m,
    # the DR the window's place; its intercept said once.
    log.move_focus(SightTime, "Tab", "Tab")
    keys("ctrl+a")
    typed("12:30")
    keys("Tab")
    typed("10:45.0")
    keys("Tab", "Tab")
    log.move_focus(SightHeight, "Tab")
    typed("12")
    keys("Return")
    log.heard(Notification + Intercept)
    time.sleep(1)
    said = [line for line in log.spoken() if Intercept in line]
    log.show(Intercept)
    expect(len(said) == 1 and said[0].startswith(Notification + Intercept),
           "the intercept heard as %r" % said)
    keys("F2")
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", Title, "windowfocus"],
                   check=True)

    # The about fish: Tab over the eight fields behind Compute, the link and the seagull, which
    # the result hides. The box is a dialog, whose texts Orca reads as it opens; Escape closes it.
    log.move_focus(AboutFish, *["Tab"] * 10)
    keys("Return")
    log.heard(AboutBoxTitle + " " + DialogRole + " " + AboutHeading + " " + AboutTextStart)
    log.show(AboutTextStart)
    keys("Escape")
    wait_for("the about box to close", lambda: not visible_windows(AboutBoxTitle))
    # With no window manager on this desktop, the main window gets the focus back as a window
    # manager would give it.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", Title, "windowfocus"],
                   check=True)

    # Leave through the exit fish.
    log.move_focus("Сход с борта", "Tab")
    keys("Return")
    log.heard(LeaveQuestion)
    keys("Return")

    # The clock line changes every second and is never spoken.
    clock = [line for line in log.spoken() if re.search(ClockStart + r"\d", line)]
    expect(clock == [], "the clock was spoken: %r" % clock)


def main():
    return run_with_orca(OrcaLog(), check, "program")


if __name__ == "__main__":
    sys.exit(main())
