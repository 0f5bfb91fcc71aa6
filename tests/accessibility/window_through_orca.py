"""What the screen reader Orca says while the window is used from the keyboard alone.

Starts Orca with a preferences folder of its own and its debug log, then presses Compute on
empty fields twice, types Moscow, writes the year report with the seagull, computes the day,
opens and closes the about box and leaves through the exit fish; each step waits until Orca has said what it should. The spoken
texts are the log's SPEECH OUTPUT lines: the log shows them whether or not a speech server
answers. Every wait polls with a bounded timeout (desktop_keyboard.py, orca_session.py).

    window_through_orca.py PROGRAM_PID HOME
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_keyboard import (MoscowFieldTexts, expect, keys, type_fields,  # noqa: E402
                              visible_windows, wait_for)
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
    clock = [line for line in log.spoken() if ClockStart in line]
    expect(clock == [], "the clock was spoken: %r" % clock)


def main():
    return run_with_orca(OrcaLog(), check, "program")


if __name__ == "__main__":
    sys.exit(main())
