"""What the screen reader Orca says while the window is used from the keyboard alone.

Starts Orca with a preferences folder of its own and its debug log, then presses Compute on
empty fields twice, types Moscow, writes the year report with the seagull, computes the day,
opens and closes the about box and leaves through the exit fish; each step waits until Orca has said what it should. The spoken
texts are the log's SPEECH OUTPUT lines: the log shows them whether or not a speech server
answers. Every wait polls with a bounded timeout.

    window_through_orca.py PROGRAM_PID HOME
"""

import os
import pty
import re
import subprocess
import sys
import threading
import time
import tty

Timeout = 60.0  # seconds, for each thing awaited; a sanitizer build under Orca starts slowly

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

# Orca's log line of a spoken text: SPEECH OUTPUT: 'text' followed by the voice.
Spoken = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")


class Failure(Exception):
    pass


class OrcaLog:
    """Orca's debug log, read as Orca writes it. Orca opens the log as a plain file, which Python
    buffers by blocks; a terminal is written line by line, so the log goes to a pseudo-terminal
    whose other end a thread reads."""

    def __init__(self):
        self.master, slave = pty.openpty()
        tty.setraw(slave)  # no echo, no line-end translation
        self.path = os.ttyname(slave)
        self.slave = slave
        self.lines = []
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # the terminal closed
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.lock:
                self.lines.extend(line.decode("utf-8", "replace") for line in complete)

    def spoken(self):
        with self.lock:
            lines = list(self.lines)
        return [match.group(1) for match in map(Spoken.search, lines) if match]

    def show(self, text):
        """Prints the log's lines that speak the text, as they stand."""
        with self.lock:
            for line in self.lines:
                if Spoken.search(line) and text in line:
                    print("  " + line)

    def count(self, text):
        return sum(text in said for said in self.spoken())


def wait_for(what, probe):
    end = time.monotonic() + Timeout
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def visible_windows(name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                           capture_output=True, text=True)
    return found.stdout.split()


def expect(condition, message):
    if not condition:
        raise Failure(message)


def start_orca(home, log):
    preferences = os.path.join(home, "orca")
    os.makedirs(preferences, exist_ok=True)
    output = open(os.path.join(home, "orca.out"), "w")
    # Orca's own launcher would refuse to start beside another Orca of this user, or with
    # --replace kill them all: the other tests' and the user's own screen reader.
    alone = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_alone.py")
    return subprocess.Popen([sys.executable, alone, "-u", preferences, "--debug-file=" + log.path],
                            stdout=output, stderr=subprocess.STDOUT)


def check(log):
    def heard(text, times=1):
        return wait_for("Orca to say %r %d times" % (text, times),
                        lambda: log.count(text) >= times)

    def focus_on(name):
        """Orca names the control that takes the focus; the count of its naming goes up."""
        before = log.count(name)
        return lambda: wait_for("Orca to name %r" % name, lambda: log.count(name) > before)

    # The window as Orca meets it: a frame, with the focus in the day field.
    heard(Title + " " + FrameRole)
    heard("Дата: день")

    # Compute on empty fields says so at once, and again at the second press.
    arrived = focus_on("Вычислить")
    keys("Tab", "Tab", "Tab", "Tab")
    arrived()
    keys("space")
    heard(Notification + IncompleteInput)
    keys("space")
    heard(Notification + IncompleteInput, 2)
    log.show(IncompleteInput)

    arrived = focus_on("Дата: день")
    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    arrived()

    # Moscow, field by field in the Tab order; Tab passes over the Compute button after the
    # latitude degrees.
    for text in ["15", "12", "2009", "55", None, "37", "3", "45", "37", "n", "e", None]:
        if text:
            typed(text)
        keys("Tab")
    arrived = focus_on("Координаты городов")
    keys("Tab")
    arrived()
    arrived = focus_on("Расчет данных до конца года с записью в файл")
    keys("Tab")
    arrived()

    # The seagull: the wait text, the completion text and the greeting, once each.
    keys("space")
    heard(Notification + GreetingText)
    for text in (WaitText, CompletionText, GreetingText):
        said = [line for line in log.spoken() if text in line]
        log.show(text)
        expect(len(said) == 1 and said[0].rstrip() == Notification + text,
               "%r heard as %r" % (text, said))

    # Back to Compute: the rising line at once.
    arrived = focus_on("Вычислить")
    keys(*["shift+Tab"] * 10)
    arrived()
    keys("space")
    heard(Notification + MoscowRising)
    said = [line for line in log.spoken() if MoscowRising in line]
    log.show(MoscowRising)
    expect(len(said) == 1, "the rising line heard as %r" % said)

    # F2: the companion window with the panel «Пеленг Солнца», over the window's fields; the
    # compass error said once. F2 there goes back to the window, its focus on Compute.
    keys("F2")
    wait_for("the companion to open", lambda: visible_windows(CompanionTitle))
    arrived = focus_on(CompanionTime)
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
    heard(Notification + CompassError)
    time.sleep(1)
    said = [line for line in log.spoken() if "Поправка компаса" in line]
    log.show("Поправка компаса")
    expect(said == [Notification + CompassError], "the compass error heard as %r" % said)
    # The sight's panel after the bearing's button: a lower limb's altitude at 12:30 from 12 m,
    # the DR the window's place; its intercept said once.
    arrived = focus_on(SightTime)
    keys("Tab", "Tab")
    arrived()
    keys("ctrl+a")
    typed("12:30")
    keys("Tab")
    typed("10:45.0")
    keys("Tab", "Tab")
    arrived = focus_on(SightHeight)
    keys("Tab")
    arrived()
    typed("12")
    keys("Return")
    heard(Notification + Intercept)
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
    arrived = focus_on(AboutFish)
    keys(*["Tab"] * 10)
    arrived()
    keys("Return")
    heard(AboutBoxTitle + " " + DialogRole + " " + AboutHeading + " " + AboutTextStart)
    log.show(AboutTextStart)
    keys("Escape")
    wait_for("the about box to close", lambda: not visible_windows(AboutBoxTitle))
    # With no window manager on this desktop, the main window gets the focus back as a window
    # manager would give it.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", Title, "windowfocus"],
                   check=True)

    # Leave through the exit fish.
    arrived = focus_on("Сход с борта")
    keys("Tab")
    arrived()
    keys("Return")
    heard(LeaveQuestion)
    keys("Return")

    # The clock line changes every second and is never spoken.
    clock = [line for line in log.spoken() if re.search(ClockStart + r"\d", line)]
    expect(clock == [], "the clock was spoken: %r" % clock)


def alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def run_with_orca(log, check, program):
    """Runs check(log) with Orca speaking into log, then waits for the program (argv[1], its pid)
    to end after «Да»; on a failure prints it with all Orca said. Returns the exit status."""
    pid = int(sys.argv[1])
    home = sys.argv[2]
    for tool in ("orca", "xdotool"):
        if subprocess.run(["sh", "-c", "command -v " + tool], stdout=subprocess.DEVNULL).returncode:
            print("missing %s: run scripts/install-deps" % tool, file=sys.stderr)
            return 1
    orca = start_orca(home, log)
    status = 0
    try:
        check(log)
        wait_for("the %s to end after Yes" % program, lambda: not alive(pid))
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        print("--- what Orca said", file=sys.stderr)
        for said in log.spoken():
            print("  " + said, file=sys.stderr)
        status = 1
    finally:
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
    return status


def main():
    return run_with_orca(OrcaLog(), check, "program")


if __name__ == "__main__":
    sys.exit(main())
