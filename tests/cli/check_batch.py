#!/usr/bin/env python3
"""A run of many places and days writes what one place and one day at a time write: the places
on several cores give one core's bytes in the places' order (refused lines, their messages and the
status among them), and each day of a row is that day alone, whichever clock the place keeps.

    check_batch.py PATH_TO_ORTIVO
"""
import datetime
import os
import subprocess
import sys
import tempfile

ORTIVO = os.path.abspath(sys.argv[1])
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(arguments):
    done = subprocess.run([ORTIVO] + arguments, capture_output=True, timeout=300,
                          env=dict(os.environ, TZ="Europe/Moscow"))
    return done.returncode, done.stdout, done.stderr


# Places of every kind, with lines the run refuses between them: a latitude out of range, a zone
# too far east, a line that is no place, a zone tzdata does not have.
PLACES = [
    "Москва;55:45N;37:37E;3",
    "Лонгйир;78:13N;15:38E;1",
    "Мак-Мердо;77:51S;166:40E;12",
    "за краем;95:00N;37:37E;3",
    "Нью-Йорк;40:43N;74:00W;America/New_York",
    "не место",
    "Чатем;43:57S;176:33W;Pacific/Chatham",
    "Киритимати;1:52N;157:24W;Pacific/Kiritimati",
    "далеко на восток;55:45N;37:37W;9",
    "Нигде;10:00N;10:00E;Europe/Nowhere",
    "\"Кавычки\", и; точка;59:56N;30:19E;3;1;-7",
]


def places_file(copies):
    handle, path = tempfile.mkstemp(suffix=".txt")
    with os.fdopen(handle, "w") as f:
        for copy in range(copies):
            for line in PLACES:
                f.write(line.replace(";", f" {copy};", 1) + "\n")
    return path


def check_cores_give_one_cores_bytes():
    path = places_file(25)
    try:
        for form in (["--json"], ["--format", "csv"], ["--format", "text"],
                     ["--format", "csv", "--precise"]):
            days = "3" if "--precise" in form else "40"
            base = ["day", "--places", path, "--from", "20.3.2009", "--days", days] + form
            one = run(base + ["--jobs", "1"])
            check(one[0] == 1 and one[1] and one[2],
                  f"{form}: the refused lines are refused, the others written: {one[0]}")
            for jobs in (["--jobs", "2"], ["--jobs", "7"], []):
                several = run(base + jobs)
                check(several == one, f"{form} {jobs or 'every core'}: one core's bytes")
    finally:
        os.remove(path)


# One place at a time: its options, a row across a change of the clock.
ROWS = [
    ["--lat", "55:45N", "--lon", "37:37E", "--tz", "Europe/London"],
    ["--lat", "43:57S", "--lon", "176:33W", "--tz", "Pacific/Chatham"],
    ["--lat", "78:13N", "--lon", "15:38E", "--zone", "1", "--summer"],
    ["--lat", "40:43N", "--lon", "74:00W", "--tz", "America/New_York", "--utc"],
    ["--lat", "69:00N", "--lon", "33:05E", "--zone", "3", "--civil", "-7"],
]


def check_each_day_of_a_row_is_the_day_alone():
    for place in ROWS:
        status, row, _ = run(["day", "--from", "25.3.2009", "--days", "40", "--json"] + place)
        check(status == 0, f"{place}: the row is written")
        lines = row.decode().splitlines()
        check(len(lines) == 40, f"{place}: a line for each day")
        for n, line in enumerate(lines):
            day = datetime.date(2009, 3, 25) + datetime.timedelta(days=n)
            date = f"{day.day}.{day.month}.{day.year}"
            status, alone, _ = run(["day", "--date", date, "--json"] + place)
            if alone.decode().rstrip("\n") != line:
                check(False, f"{place} on {date}: the row's day is not the day alone")
                break


for test in (check_cores_give_one_cores_bytes, check_each_day_of_a_row_is_the_day_alone):
    test()
sys.exit(1 if failures else 0)
