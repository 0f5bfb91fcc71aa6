#!/usr/bin/env python3
"""The precise opinion on the command line, run as a user runs it: the window's lines and the
machine formats untouched by --precise, the second opinion beside them in each format, read back by
independent parsers (json, csv, icalendar, an XML parser), in the C and the Russian locale.

    check_precise.py PATH_TO_ORTIVO
"""
import csv
import io
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import icalendar

ORTIVO = sys.argv[1]
MOSCOW = ["--lat", "55:45N", "--lon", "37:37E", "--zone", "3"]
POLAR = ["--date", "21.12.2009", "--lat", "70:00N", "--lon", "25:00E", "--zone", "2"]
TIME_KEYS = {"dayOffset", "hour", "iso", "minute", "second"}
PRECISE_KEYS = {"astronomical", "azimuth", "civil", "declination", "extrapolated", "height", "kind",
                "nautical",
                "nextRise", "rise", "set", "setAzimuth", "transit", "transitAltitude"}
failures = []


def run(*arguments, locale="C.UTF-8"):
    env = dict(os.environ, LC_ALL=locale, QT_QPA_PLATFORM="")
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    done = subprocess.run([ORTIVO, *arguments], capture_output=True, env=env, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def seconds_of(t):
    return t["hour"] * 3600 + t["minute"] * 60 + t["second"]


def check_day_text():
    for locale, separator in (("C.UTF-8", "."), ("ru_RU.UTF-8", ",")):
        base = ["day", "--date", "15.12.2009", *MOSCOW, "--separator", separator]
        _, window, _ = run(*base, locale=locale)
        status, both, err = run(*base, "--precise", locale=locale)
        check(status == 0 and err == "", f"day --precise ({locale}): {status} {err!r}")
        check(both.startswith(window + "\n"), f"the window's lines stay first ({locale})")
        lines = both[len(window) + 1:].splitlines()
        check(lines[0] == "Программа | точный расчёт (ERFA), высота глаза 0 м | разница",
              f"head {lines[0]!r}")
        # Each event: the program's time, the precise one and their difference in minutes.
        for line in lines[1:10]:
            m = re.fullmatch(r"[^:]+: (\d+):(\d\d) \| (\d+):(\d\d):(\d\d) \| ([+-]?\d+(?:[.,]\d)?) мин",
                             line)
            check(m is not None, f"event line {line!r}")
            if m is None:
                continue
            h, mi, ph, pm, ps = (int(g) for g in m.groups()[:5])
            shown = float(m.group(6).replace(",", "."))
            check(abs((ph * 60 + pm + ps / 60) - (h * 60 + mi) - shown) <= 0.05 + 1e-9,
                  f"the difference is the two times' {line!r}")
            check((separator == ",") == ("," in m.group(6) or "." not in m.group(6)),
                  f"the separator asked for {line!r}")
        check(lines[11].startswith("Азимут восхода: 134" + separator + "61 | 132" + separator + "9"),
              f"azimuth line {lines[11]!r}")
        # The evening's azimuth and the noon altitude, from the precise day alone.
        check(lines[12] == f"Азимут захода (точный расчёт): 227{separator}06 град", repr(lines[12]))
        check(lines[13] == f"Высота в верхней кульминации (точный расчёт): 10{separator}97 град",
              repr(lines[13]))


def check_day_json():
    base = ["day", "--date", "15.12.2009", *MOSCOW, "--json"]
    _, plain, _ = run(*base)
    status, out, err = run(*base, "--precise", "--height", "16")
    check(status == 0 and err == "", f"json --precise: {status} {err!r}")
    day, alone = json.loads(out), json.loads(plain)
    precise = day.pop("precise")
    check(day == alone, "the day's own JSON stays as it is")
    check(set(precise) == PRECISE_KEYS, f"precise keys {sorted(precise)}")
    check(precise["height"] == 16 and precise["kind"] == "ordinary", "height and kind")
    check(abs(precise["setAzimuth"] + precise["azimuth"] - 360) < 0.5, "the setting mirrors the rising")
    check(abs(precise["transitAltitude"] - (90 - 55.75 - 23.27)) < 0.05,
          f"the noon altitude {precise['transitAltitude']}")
    for key in ("rise", "set", "transit"):
        check(set(precise[key]) == TIME_KEYS, f"{key} as hour, minute, second")
    for key in ("civil", "nautical", "astronomical"):
        check(set(precise[key]) == {"allNight", "begin", "end"}
              and set(precise[key]["begin"]) == TIME_KEYS
              and precise[key]["allNight"] is False, f"{key} begin and end")
    check(precise["rise"]["iso"] == "2009-12-15T%02d:%02d:%02d+03:00" % (
        precise["rise"]["hour"], precise["rise"]["minute"], precise["rise"]["second"]),
        f"the rising's ISO time {precise['rise']}")
    # 16 m of height: a dip of 7.04', the rising earlier than from the water line.
    _, low, _ = run(*base, "--precise")
    low = json.loads(low)["precise"]
    check(seconds_of(precise["rise"]) < seconds_of(low["rise"]) - 30, "the dip makes it earlier")
    check(precise["civil"] == low["civil"], "twilight does not see the dip")

    status, out, _ = run("day", *POLAR, "--precise", "--json")
    precise = json.loads(out)["precise"]
    check(precise["kind"] == "polarNight" and precise["rise"] is None and precise["set"] is None
          and precise["setAzimuth"] is None and precise["transitAltitude"] < 0,
          f"polar night {precise['kind']}")
    check(precise["nextRise"] is not None and precise["nextRise"]["date"].startswith("2010-01-"),
          f"next rise {precise['nextRise']}")
    _, text, _ = run("day", *POLAR, "--precise")
    check("Восход солнца: нет | полярная ночь" in text and "Следующий восход: " in text,
          "the polar night said in words")


def check_refusals():
    for arguments, what in (
            (["day", "--date", "15.12.2009", *MOSCOW, "--height", "3"], "--height alone"),
            (["day", "--date", "15.12.2009", *MOSCOW, "--precise", "--height", "-1"], "negative"),
            (["day", "--date", "15.12.2009", *MOSCOW, "--precise", "--height", "10001"], "too high"),
            (["day", "--date", "15.12.2009", *MOSCOW, "--precise", "--height", "x"], "no number"),
            (["year", "--date", "1.12.2009", *MOSCOW, "--precise", "-o", "-"], "the page")):
        status, out, err = run(*arguments)
        check(status == 2 and out == "" and "Справка" in err, f"{what}: {status} {err!r}")


def check_year():
    base = ["year", "--date", "1.12.2009", *MOSCOW]
    _, plain, _ = run(*base, "--format", "csv")
    status, out, err = run(*base, "--format", "csv", "--precise")
    check(status == 0 and err == "", f"year csv --precise {status} {err!r}")
    rows, alone = list(csv.reader(io.StringIO(out))), list(csv.reader(io.StringIO(plain)))
    width = len(alone[0])
    check(len(rows) == len(alone) == 32, f"{len(rows)} rows")
    check([r[:width] for r in rows] == alone, "the program's columns stay as they are")
    check(rows[0][width:] == ["precise_kind", "precise_sunrise", "precise_sunset", "precise_transit",
                              "precise_civil_begin", "precise_civil_end", "precise_nautical_begin",
                              "precise_nautical_end", "precise_astronomical_begin",
                              "precise_astronomical_end", "precise_declination", "precise_azimuth",
                              "precise_height", "precise_civil_all_night",
                              "precise_nautical_all_night", "precise_astronomical_all_night",
                              "precise_extrapolated"],
          f"precise columns {rows[0][width:]}")
    header = rows[0]
    for row in rows[1:]:
        cell = dict(zip(header, row))
        m = re.fullmatch(r"(\d{4}-\d\d-\d\d)T(\d\d):(\d\d):(\d\d)\+03:00", cell["precise_sunrise"])
        check(m is not None and m.group(1) == cell["date"], f"time {row}")
        if m is None:
            continue
        program = int(cell["sunrise"][:2]) * 60 + int(cell["sunrise"][3:])
        h, m, s = (int(x) for x in m.groups()[1:])
        check(abs(h * 60 + m + s / 60 - program) < 3, f"the two risings agree {row[:1]}")

    status, out, err = run(*base, "--format", "ics", "--precise", "--twilight")
    check(status == 0, f"ics {status} {err!r}")
    calendar = icalendar.Calendar.from_ical(out)
    events = [e for e in calendar.walk("VEVENT")]
    check(len(events) == 31 * 8, f"{len(events)} events")
    check(all("-precise-" in str(e["UID"]) and "по программе" in str(e["DESCRIPTION"])
              for e in events), "each event the precise one, the program's time beside")
    check(any(e.decoded("DTSTART").second != 0 for e in events), "times to the second")

    status, out, err = run(*base, "--format", "svg", "--precise")
    check(status == 0, f"svg {status} {err!r}")
    svg = ElementTree.fromstring(out)
    ns = "{http://www.w3.org/2000/svg}"
    groups = [g for g in svg.iter(ns + "g") if g.get("class") == "precise"]
    check(len(groups) == 1 and len(list(groups[0].iter(ns + "polyline"))) >= 2,
          "the precise rising and setting drawn")


def iso_seconds(iso):
    """Seconds of an ISO 8601 date-time from 1970, its offset applied."""
    import datetime
    return datetime.datetime.fromisoformat(iso).timestamp()


# Each precise event is the one of the program's night, on the day it falls on; the instants are
# astronomy-engine 2.1.19's, within a second or two.
def check_same_night():
    # Kem, 5 July 2024: the program sets at 0:02 of the 6th; so does the Sun, at 0:00:02.2.
    _, out, _ = run("day", "--date", "5.7.2024", "--lat", "66:18N", "--lon", "38:20E", "--zone", "3",
                    "--precise", "--json")
    day = json.loads(out)
    p, program = day["precise"]["set"], day["set"]
    check(p is not None and p["dayOffset"] == program["dayOffset"] == 1, f"Kem's setting {p}")
    if p is not None:
        check(abs(iso_seconds(p["iso"]) - iso_seconds("2024-07-06T00:00:02.2+03:00")) < 1.5,
              f"Kem's setting at {p['iso']}")
    _, text, _ = run("day", "--date", "5.7.2024", "--lat", "66:18N", "--lon", "38:20E", "--zone", "3",
                     "--precise")
    line = next((l for l in text.splitlines() if l.startswith("Заход солнца: 0:02 назавтра |")), "")
    m = re.fullmatch(r"Заход солнца: 0:02 назавтра \| 0:00:0\d назавтра \| -(\d+(?:\.\d)?) мин", line)
    check(m is not None and float(m.group(1)) < 2.1, f"Kem's setting line {line!r}")

    # Vladivostok in UTC: the rising of 15 December comes at 22:36:52.2 of the 14th.
    _, out, _ = run("day", "--date", "15.12.2009", "--lat", "43:07N", "--lon", "131:54E", "--zone",
                    "10", "--utc", "--precise", "--json")
    rise = json.loads(out)["precise"]["rise"]
    check(rise["dayOffset"] == -1 and rise["iso"].startswith("2009-12-14T22:36:5")
          and rise["iso"].endswith("+00:00"), f"Vladivostok's rising in UTC {rise}")

    # The calendar keeps each setting after midnight, on the night it belongs to.
    args = ["year", "--date", "10.6.2009", "--lat", "64:32N", "--lon", "40:33E", "--zone", "3",
            "--summer", "--precise"]
    status, out, err = run(*args, "--format", "ics")
    check(status == 0, f"ics {status} {err!r}")
    sets = sorted(e.decoded("DTSTART").timestamp() for e in
                  icalendar.Calendar.from_ical(out).walk("VEVENT") if "-precise-set" in str(e["UID"]))
    days = 365 - 160
    check(len(sets) == days, f"{len(sets)} precise settings for {days} days")
    check(any(abs(t - iso_seconds("2009-06-16T00:00:23.7+04:00")) < 1.5 for t in sets),
          "the setting of 15 June after midnight")
    # Twilight all night in June: the precise CSV says so, as the program's kind does.
    _, out, _ = run(*args, "--format", "csv")
    rows = list(csv.DictReader(io.StringIO(out)))
    june = next(r for r in rows if r["date"] == "2009-06-15")
    check(june["precise_civil_all_night"] == "true" and june["precise_civil_begin"] == "",
          f"civil twilight all night {june}")
    check(june["precise_sunset"].startswith("2009-06-16T00:00:2"), f"the setting {june}")
    december = next(r for r in rows if r["date"] == "2009-12-15")
    check(december["precise_astronomical_all_night"] == "false"
          and december["precise_astronomical_begin"] != "", f"a dark night {december}")


check_day_text()
check_day_json()
check_same_night()
check_refusals()
check_year()
print(f"{len(failures)} failed" if failures else "all precise checks passed")
sys.exit(1 if failures else 0)
