"""The window of the running program through AT-SPI, driven from the keyboard alone.

Types a place into the fields, presses the seagull and the Compute button from the keyboard,
hears the status texts and a validation message announced as notifications, reads the result
lines back and leaves through the exit fish. Every wait polls with a bounded timeout.

    window_through_at_spi.py PROGRAM_PID HOME
"""

import os
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_keyboard  # noqa: E402
from desktop_keyboard import (Failure, MoscowFieldTexts, alive, expect, keys,  # noqa: E402
                              type_fields)

Timeout = 30.0  # seconds, for each thing awaited; a sanitizer build starts slowly

FieldNames = [
    "Дата: день", "Дата: месяц", "Дата: год",
    "Широта: градусы", "Широта: минуты", "Широта: N или S",
    "Долгота: градусы", "Долгота: минуты", "Долгота: E или W",
    "Поправки: № пояса", "Поправки: летнее время", "Поправки: сумерки",
]
CoordinatesLink = "Координаты городов"
Seagull = "Расчет данных до конца года с записью в файл"
AboutFish = "Справка \"О программе\""
ExitFish = "Сход с борта"
IncompleteInput = "Вы ввели неполные данные!"
WaitText = "Подождите, пожалуйста! Ведутся расчеты и запись в файл!"
CompletionText = "Расчеты закончены и произведена их запись в файл! "
GreetingText = "Желаю удачи!"
LeaveQuestion = "Хотите сойти с борта ?"

# 55° 45′ N, 37° 37′ E, zone 3, 15 December 2009, Russian regional settings.
MoscowDecemberLines = [
    "Восход солнца в 8 час 53 мин",
    "Заход солнца в 15 час 56 мин",
    "Долгота дня 7 час 03 мин",
    "Кульминация в 12 час 25 мин",
    "Склонение Солнца -23,28 град",
    "Азимут восхода N 134,61 град E",
    "Юлианская дата 2455181 ( 349 )",
    "Начало гражданских сумерек в 8 час 06 мин",
    "Конец гражданских сумерек в 16 час 43 мин",
    "Начало навигационных сумерек в 7 час 18 мин",
    "Конец навигационных сумерек в 17 час 31 мин",
    "Начало астрономических сумерек в 6 час 32 мин",
    "Конец астрономических сумерек в 18 час 17 мин",
    "Продолжительность сумерек  47 / 48 / 46",
]


def pump(seconds=0.05):
    """Lets the AT-SPI events that arrived reach their listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, probe):
    """probe() until it gives a true value, at most Timeout seconds, with the events pumped."""
    def read():
        try:
            return probe()
        except Exception:  # an object that went away while being read
            return None
    return desktop_keyboard.wait_for(what, read, Timeout, pump)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def has(node, state):
    return node.getState().contains(state)


def by_name(root, role, name):
    for node in descendants(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def focused(root):
    for node in descendants(root):
        if has(node, pyatspi.STATE_FOCUSED):
            return node
    return None


class Announcements:
    """What the program announces, as a screen reader hears it: the notifications it shows, each
    read when its event reaches the listener."""

    def __init__(self):
        self.heard = []  # (object path, name read on arrival)
        # Registered with the registry, so that the program sends these events at all.
        pyatspi.Registry.registerEventListener(lambda event: None,
                                               "object:state-changed:showing")
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                    None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.bus.signal_subscribe(None, "org.a11y.atspi.Event.Object", "StateChanged", None,
                                  "showing", Gio.DBusSignalFlags.NONE, self.on_signal)

    def read(self, sender, path, name):
        return self.bus.call_sync(sender, path, "org.freedesktop.DBus.Properties", "Get",
                                  GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", name)),
                                  GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 5000,
                                  None).unpack()[0]

    def on_signal(self, connection, sender, path, interface, signal, parameters):
        if parameters.get_child_value(1).get_int32() != 1:  # hidden, not shown
            return
        try:
            role = self.bus.call_sync(sender, path, "org.a11y.atspi.Accessible", "GetRoleName",
                                      None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                                      5000, None).unpack()[0]
            if role != "notification":
                return
            self.heard.append((path, self.read(sender, path, "Name")))
        except GLib.Error:  # an object, or a whole program, gone before it could be read
            return

    def count(self, text):
        pump()
        return [name for _, name in self.heard].count(text)

    def texts(self):
        pump()
        return [name for _, name in self.heard]


def focus_reaches(app, name):
    return wait_for("the focus on " + repr(name),
                    lambda: (lambda node: node is not None and node.name == name)(focused(app)))


def check(pid, home):
    app = wait_for("the program on the accessibility bus", lambda: program(pid))
    wait_for("the main window", lambda: by_name(app, "push button", "Вычислить"))
    announcements = Announcements()

    # Names and roles: the main window is a frame; an empty line is not in the tree.
    frames = [app.getChildAtIndex(i).getRoleName() for i in range(app.childCount)]
    expect(frames == ["frame"], "the program's windows: %r" % frames)
    empty = [node for node in descendants(app) if node.getRoleName() == "label" and not node.name]
    expect(empty == [], "%d empty labels in the tree" % len(empty))
    fields = [node.name for node in descendants(app) if node.getRoleName() == "text"]
    expect(sorted(fields) == sorted(FieldNames), "field names: %r" % fields)
    for name in (Seagull, AboutFish, ExitFish):
        button = by_name(app, "push button", name)
        expect(button is not None, "no button " + name)
        expect(has(button, pyatspi.STATE_FOCUSABLE), name + " is not focusable")
        expect(has(button, pyatspi.STATE_SENSITIVE), name + " is unavailable")
    inactive = [node for node in descendants(app)
                if node.getRoleName() == "push button" and node.name == Seagull
                and not has(node, pyatspi.STATE_SENSITIVE)]
    expect(len(inactive) == 1, "no unavailable seagull")
    link = by_name(app, "link", CoordinatesLink)
    expect(link is not None and has(link, pyatspi.STATE_FOCUSABLE), "no coordinates link")

    # The focus starts in the day; Compute on empty fields says so, each time.
    focus_reaches(app, FieldNames[0])
    keys("Tab", "Tab", "Tab", "Tab")
    focus_reaches(app, "Вычислить")
    keys("space")
    wait_for("the first message", lambda: announcements.count(IncompleteInput) == 1)
    keys("space")
    wait_for("the message again", lambda: announcements.count(IncompleteInput) == 2)
    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    focus_reaches(app, FieldNames[0])

    # The place, field by field in the Tab order.
    type_fields(MoscowFieldTexts)
    focus_reaches(app, "Поправки: сумерки")
    keys("Tab")
    focus_reaches(app, CoordinatesLink)
    keys("Tab")
    focus_reaches(app, Seagull)
    keys("space")
    wait_for("the greeting", lambda: announcements.count(GreetingText) >= 1)
    # The wait text, the completion text and the greeting, each announced; what the wait text's
    # announcement reads depends on how soon the run ends after it.
    # The wait text, the completion text and the greeting, once each and in that order.
    status = announcements.texts()[2:]
    print("  status line heard:", status)
    expect(status == [WaitText, CompletionText, GreetingText],
           "status line announcements: %r" % status)
    folder = os.path.join(home, "Ortivo")
    pages = [name for name in os.listdir(folder) if name.endswith(".html")]
    expect(pages == ["ortivo55,75.html"], "report files: %r" % pages)
    with open(os.path.join(folder, pages[0]), "rb") as page:
        content = page.read()
    expect(content.count(b"<html>") == 1 and b"31.12.2009" in content, "the report page")

    # Back to Compute: the link and eight fields behind.
    keys(*["shift+Tab"] * 10)
    focus_reaches(app, "Вычислить")
    keys("space")
    first = wait_for("the rising line",
                     lambda: by_name(app, "label", MoscowDecemberLines[0]))
    labels = [node.name for node in descendants(app) if node.getRoleName() == "label"]
    start = labels.index(first.name)
    lines = labels[start:start + len(MoscowDecemberLines)]
    for line in lines:
        print("  label:", line)
    expect(lines == MoscowDecemberLines, "result lines: %r" % lines)

    # Leave through the exit fish: Tab from Compute over the eight fields behind it, the link and
    # the seagull, which the result hides, to the about fish.
    keys("Tab")
    focus_reaches(app, FieldNames[6])
    keys(*["Tab"] * 9)
    focus_reaches(app, AboutFish)
    keys("Tab")
    focus_reaches(app, ExitFish)
    keys("Return")
    wait_for("the exit question",
             lambda: any(LeaveQuestion in node.name for node in descendants(app)))
    keys("Return")


def main():
    pid = int(sys.argv[1])
    home = sys.argv[2]
    try:
        check(pid, home)
        wait_for("the program to end after Yes", lambda: not alive(pid))
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
