"""One session of the screen reader Orca on a check's desktop: Orca started with a preferences
folder of its own and its debug log, the log read as Orca writes it, the check run, the program's
end awaited, and on a failure all that Orca said.

A running Orca writes its log at least every second here (the clock line of the window and of the
page changes every second, and Orca logs each event it takes). A log that has had no line for
StallSeconds is an Orca that stopped answering, which now and then happens to Orca itself in the
middle of a session: the check then ends with StalledStatus, on which rerun_if_orca_stalls.sh runs
the session once more. Any other failure is the check's own and fails at once.
"""

import os
import pty
import re
import subprocess
import sys
import threading
import time
import tty

from desktop_keyboard import Failure, alive, keys, wait_for

StallSeconds = 15.0
StalledStatus = 75  # EX_TEMPFAIL

# Orca's log line of a spoken text: SPEECH OUTPUT: 'text' followed by the voice.
Spoken = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")
# Each line of Orca's log starts with the time; a spoken text with a line feed in it (a message
# box's exclamation and message) goes on in the lines after it.
LogLineStart = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")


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
        self.last_line_at = time.monotonic()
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
                if complete:
                    self.last_line_at = time.monotonic()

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

    def show(self, text):
        """Prints the log's lines that speak the text, as they stand."""
        with self.lock:
            for line in self.lines:
                if Spoken.search(line) and text in line:
                    print("  " + line)

    def count(self, text):
        return sum(text in said for said in self.spoken())

    def heard(self, text, times=1):
        """Waits until Orca has said the text the given number of times."""
        return wait_for("Orca to say %r %d times" % (text, times),
                        lambda: self.count(text) >= times)

    def focus_on(self, name):
        """Orca names the control that takes the focus: the returned wait sees the count of its
        naming go up from now."""
        before = self.count(name)
        return lambda: wait_for("Orca to name %r" % name, lambda: self.count(name) > before)

    def move_focus(self, name, *key_names):
        """Presses the keys and waits until Orca names the control that takes the focus."""
        arrived = self.focus_on(name)
        keys(*key_names)
        arrived()

    def handled(self, pattern):
        """How many events of the pattern Orca has taken from its queue."""
        with self.lock:
            return sum(1 for line in self.lines if "Dequeued" in line and pattern.search(line))

    def silent_for(self):
        with self.lock:
            return time.monotonic() - self.last_line_at


def settled(log, tick, ticks=2):
    """Waits until Orca has handled ticks more events of the pattern tick (a clock line that
    changes every second): Orca takes events in the order they come, so whatever the program
    announced before them has been spoken by then."""
    before = log.handled(tick)
    wait_for("Orca to handle %d more events of %s" % (ticks, tick.pattern),
             lambda: log.handled(tick) >= before + ticks)


def start_orca(home, log):
    preferences = os.path.join(home, "orca")
    os.makedirs(preferences, exist_ok=True)
    output = open(os.path.join(home, "orca.out"), "w")
    # Orca's own launcher would refuse to start beside another Orca of this user, or with
    # --replace kill them all: the other tests' and the user's own screen reader.
    alone = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_alone.py")
    return subprocess.Popen([sys.executable, alone, "-u", preferences, "--debug-file=" + log.path],
                            stdout=output, stderr=subprocess.STDOUT)


def run_with_orca(log, check, program):
    """Runs check(log) with Orca speaking into log, then waits for the program (argv[1], its pid)
    to end after «Да»; on a failure prints it with all Orca said. Returns the exit status:
    StalledStatus where Orca's log had stopped."""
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
        silent = log.silent_for()
        if silent > StallSeconds:
            print("Orca stopped answering: its log has had no line for %.0f s" % silent,
                  file=sys.stderr)
            status = StalledStatus
    finally:
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
    return status
