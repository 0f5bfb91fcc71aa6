#!/usr/bin/env python3
"""`ortivo` without a command where there is no display, or the display named cannot be reached:
a Russian message that points to the commands, and status 1, not Qt's abort.

    check_window_without_display.py PATH_TO_ORTIVO
"""
import os
import subprocess
import sys

ORTIVO = sys.argv[1]
MESSAGE = ("ortivo: не найден дисплей для окна программы. Команды «ortivo day», «ortivo year» "
           "и «ortivo sun» работают без дисплея (ortivo --help).\n")
failures = []

for name, display in (("no display named", {}),
                      ("a display that is not there", {"DISPLAY": ":65000",
                                                       "QT_QPA_PLATFORM": "xcb"})):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(display)
    done = subprocess.run([ORTIVO], capture_output=True, env=env, timeout=60)
    err = done.stderr.decode("utf-8", "replace")
    if done.returncode != 1 or not err.endswith(MESSAGE):
        failures.append(name)
        print(f"FAIL: {name}: status {done.returncode}, stderr {err!r}")
sys.exit(1 if failures else 0)
