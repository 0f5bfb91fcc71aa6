"""The keyboard and the windows of a check's virtual desktop (xdotool), and its bounded waits: one
set for every check that drives the window or the page from the keyboard."""

import subprocess
import time

Timeout = 60.0  # seconds, for each thing awaited; a sanitizer build under Orca starts slowly
# Milliseconds between two keys: a screen reader that is sent keys faster drops some of its events.
KeyDelay = "60"


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=Timeout, between=lambda: time.sleep(0.05)):
    """probe() until it gives a true value, at most timeout seconds, between() after each try."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        between()
    raise Failure("timed out waiting for " + what)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", KeyDelay, *names], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", KeyDelay, text], check=True)


# Moscow on 15 December 2009, zone 3, as typed field by field in the Tab order from the day field
# (None: a field left as it is); Tab passes over the Compute button after the latitude degrees.
MoscowFieldTexts = ["15", "12", "2009", "55", None, "37", "3", "45", "37", "n", "e", None]


def type_fields(texts):
    """Types each text into the field that has the focus, and Tab to the next."""
    for text in texts:
        if text:
            typed(text)
        keys("Tab")


def visible_windows(name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                           capture_output=True, text=True)
    return found.stdout.split()


def alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False
