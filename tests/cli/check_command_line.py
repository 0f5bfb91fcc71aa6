#!/usr/bin/env python3
"""The program run as a user runs it, without a display: exit statuses, the day's lines and JSON,
and the year's table, calendar and picture read back by independent parsers.

    check_command_line.py PATH_TO_ORTIVO
"""
import csv
import datetime
import io
import json
import os
import subprocess
import sys
import tempfile

ORTIVO = sys.argv[1]
MOSCOW = ["--lat", "55:45N", "--lon", "37:37E", "--zone", "3"]
failures = []


# The calendar's stamps are the time of the run unless this is set: the checks compare runs.
SOURCE_DATE_EPOCH = "1262304000"  # 2010-01-01 00:00 UTC


def run(*arguments, home=None, stamped=True):
    env = dict(os.environ)
    if stamped:
        env["SOURCE_DATE_EPOCH"] = SOURCE_DATE_EPOCH
    else:
        env.pop("SOURCE_DATE_EPOCH", None)
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env["QT_QPA_PLATFORM"] = ""
    if home:
        env["HOME"] = home
    done = subprocess.run([ORTIVO, *arguments], capture_output=True, env=env, timeout=60)
    return done.returncode, done.stdout, done.stderr.decode("utf-8")


def clock(time):
    """A time of the JSON day without its ISO text: the day, the hour and the minute."""
    return {k: v for k, v in time.items() if k != "iso"}


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def check_day():
    status, out, err = run("day", "--date", "15.12.2009", *MOSCOW, "--separator", ",")
    lines = out.decode("utf-8").split("\n")
    check(status == 0 and err == "", f"day: status {status}, stderr {err!r}")
    check(lines[:3] == ["Восход солнца в 8 час 53 мин", "Заход солнца в 15 час 56 мин",
                        "Долгота дня 7 час 03 мин"], f"day lines {lines[:3]}")
    check(lines[4:7] == ["Склонение Солнца -23,28 град", "Азимут восхода N 134,61 град E",
                         "Юлианская дата 2455181 ( 349 )"], f"day lines {lines[4:7]}")
    check(len(lines) == 15 and lines[14] == "", "fourteen lines, each ended")

    status, out, err = run("day", "--date", "15.12.2009", *MOSCOW, "--json")
    day = json.loads(out)
    check(status == 0, "json status")
    check(day["kind"] == "ordinary" and day["rise"] == {"dayOffset": 0, "hour": 8, "minute": 53,
                                                        "iso": "2009-12-15T08:53+03:00"},
          f"json rise {day.get('rise')}")
    check(day["declination"] == -23.28 and day["azimuth"] == 134.61, "json angles")
    check(day["julianDate"] == 2455181 and day["dayOfYear"] == 349, "json day numbers")
    check(day["culmination"]["transit"] == "upper"
          and day["culmination"]["altitude"] == 10.97, f"culmination {day['culmination']}")

    # Twilight all night: what does not happen is null, never the transit time or -526 minutes.
    status, out, err = run("day", "--date", "15.06.2009", *MOSCOW, "--summer", "--json")
    day = json.loads(out)
    check(status == 0 and day["kind"] == "twilightNight", f"json all night: {status} {out!r}")
    for name in ("nautical", "astronomical"):
        check(day[name] == {"allNight": True, "begin": None, "end": None, "length": None,
                            "minutesAfterSetting": None}, f"json {name} all night: {day[name]}")
    check(day["civil"]["allNight"] is False and day["civil"]["minutesAfterSetting"] == 61
          and day["civil"]["end"] == {"dayOffset": 0, "hour": 23, "minute": 17,
                                      "iso": "2009-06-15T23:17+04:00"},
          f"json civil twilight: {day['civil']}")
    # A setting after midnight, and a civil twilight that ends the morning after, say so.
    status, out, err = run("day", "--date", "15.6.2009", "--lat", "65:00N", "--lon", "40:00E",
                           "--zone", "4", "--summer", "--json")
    day = json.loads(out)
    check(day["set"] == {"dayOffset": 1, "hour": 1, "minute": 17, "iso": "2009-06-16T01:17+05:00"},
          f"json set {day['set']}")
    status, out, err = run("day", "--date", "13.1.2009", "--lat", "66:58S", "--lon", "27:02E",
                           "--zone", "0", "--json")
    day = json.loads(out)
    check(day["rise"] == {"dayOffset": -1, "hour": 23, "minute": 18,
                          "iso": "2009-01-12T23:18+00:00"}, f"json rise {day['rise']}")
    # A polar night: every event null.
    status, out, err = run("day", "--date", "15.12.2009", "--lat", "68:58N", "--lon", "33:05E",
                           "--zone", "3", "--json")
    day = json.loads(out)
    check(day["kind"] == "polarNight" and day["julianDate"] == 2455181
          and all(day[k] is None for k in ("rise", "set", "transit", "dayLength", "civil",
                                             "nautical", "astronomical", "declination", "azimuth",
                                             "culmination")), f"json polar night {day}")

    status, out, err = run("day", "--date", "15.12.2009", *MOSCOW[:5], "9")
    check(status == 1 and out == b"" and err == "Проверьте, правильно ли вы ввели часовой пояс!\n",
          f"refusal: {status} {err!r}")
    status, out, err = run("day", "--date", "15.12.2009", "--lat", "55:45E")
    check(status == 2 and err.startswith("ortivo: "), f"malformed option: {status} {err!r}")
    for arguments in (["--help"], ["day", "--help"], ["year", "--help"]):
        status, out, err = run(*arguments)
        check(status == 0 and "Использование: ortivo" in out.decode("utf-8"), f"help {arguments}")
    with open("/dev/full", "wb") as full:
        done = subprocess.run([ORTIVO, "day", "--date", "15.12.2009", *MOSCOW], stdout=full,
                              stderr=subprocess.PIPE, timeout=60)
    check(done.returncode == 3 and b"ortivo: " in done.stderr,
          f"a full standard output is a failure: {done.returncode}")
    status, out, err = run("--version")
    check(status == 0 and out.decode().startswith("ortivo "), f"version {out!r}")


def csv_rows(*arguments):
    status, out, err = run("year", *arguments, "--format", "csv")
    check(status == 0, f"csv status {status} {err}")
    return list(csv.DictReader(io.StringIO(out.decode("utf-8"), newline="")))


def check_csv():
    rows = csv_rows("--date", "1.1.2008", *MOSCOW)
    check(len(rows) == 366, f"a leap year has 366 rows, not {len(rows)}")
    dates = [datetime.date.fromisoformat(r["date"]) for r in rows]
    check(dates[0] == datetime.date(2008, 1, 1) and dates[-1] == datetime.date(2008, 12, 31)
          and all((b - a).days == 1 for a, b in zip(dates, dates[1:])), "one row a day")
    offsets = {r["date"]: r["clock_offset"] for r in rows}
    check(offsets["2008-03-29"] == "3" and offsets["2008-03-30"] == "4"
          and offsets["2008-10-25"] == "4" and offsets["2008-10-26"] == "3",
          "summer time from the last Sunday of March to the last of October")
    first = rows[0]
    check(all(len(first[k]) == 5 and first[k][2] == ":" for k in ("sunrise", "sunset")),
          f"HH:MM times {first['sunrise']} {first['sunset']}")
    float(first["declination"])
    float(first["azimuth"])

    arctic = csv_rows("--date", "1.11.2009", "--lat", "70N", "--lon", "0E", "--zone", "0")
    polar = [r for r in arctic if r["kind"] == "polarNight"]
    check(len(arctic) == 61 and polar and polar[-1]["date"] == "2009-12-31", "polar night rows")
    check(all(r["sunrise"] == "" and r["civil_begin"] == "" and r["azimuth"] == ""
              and r["declination"] != "" for r in polar), "polar rows have empty event cells")
    check(list(rows[0])[5:14] == ["civil_begin", "civil_end", "civil_length", "nautical_begin",
                                  "nautical_end", "nautical_length", "astronomical_begin",
                                  "astronomical_end", "astronomical_length"],
          f"twilight columns, their lengths named so: {list(rows[0])}")


def check_page():
    with tempfile.TemporaryDirectory() as home:
        arguments = ["year", "--date", "1.12.2009", *MOSCOW, "--separator", ","]
        status, out, err = run(*arguments, home=home)
        check(status == 0, f"year status {status} {err}")
        with open(os.path.join(home, "Ortivo", "ortivo55,75.html"), "rb") as page:
            written = page.read()
        status, out, err = run(*arguments, "-o", "-", home=home)
        check(status == 0 and out == written, "the page on the standard output is the file's")
        check(written.count(b"\r\n<tr><td><h3>") == 31, "a row for each day of December")


# Places and dates with the window's clock times (rising and setting from `ortivo day`, checked
# against the window) and the UTC instants they are: zone and summer time taken off, a setting
# after midnight on the next day, a morning in the far east on the day before in UTC.
ICS_CASES = [
    ("Moscow", ["--date", "15.12.2009", *MOSCOW],
     {"Восход солнца": "2009-12-15 05:53", "Заход солнца": "2009-12-15 12:56",
      "Начало гражданских сумерек": "2009-12-15 05:06",
      "Конец астрономических сумерек": "2009-12-15 15:17"}),
    ("Moscow summer time", ["--date", "30.3.2008", *MOSCOW],
     {"Восход солнца": "2008-03-30 03:04"}),
    ("Vladivostok", ["--date", "15.12.2009", "--lat", "43:07N", "--lon", "131:54E", "--zone", "10"],
     {"Восход солнца": "2009-12-14 22:37", "Заход солнца": "2009-12-15 07:38"}),
    ("White sea, setting after midnight",
     ["--date", "15.6.2009", "--lat", "65:00N", "--lon", "40:00E", "--zone", "4", "--summer"],
     {"Восход солнца": "2009-06-14 22:25", "Заход солнца": "2009-06-15 20:17"}),
    # Near the antarctic circle in January the Sun rises at 23:18 of the evening before the date
    # (the year sets with the rising altitude: 21:19, where the day alone gives 21:20).
    ("Antarctic, rising the evening before",
     ["--date", "13.1.2009", "--lat", "66:58S", "--lon", "27:02E", "--zone", "0"],
     {"Восход солнца": "2009-01-12 23:18", "Заход солнца": "2009-01-13 21:19"}),
]


def calendar_of(*arguments):
    import icalendar
    status, out, err = run("year", *arguments, "--format", "ics", "--twilight")
    check(status == 0, f"ics status {status} {err}")
    lines = out.split(b"\r\n")
    check(lines[-1] == b"" and all(len(line) <= 75 for line in lines), "CR LF lines of 75 octets")
    return out, icalendar.Calendar.from_ical(out)


def first_day_events(calendar):
    events = [e for e in calendar.walk("VEVENT")]
    first = min(e["UID"].split("-")[0] for e in events)
    return {str(e["SUMMARY"]): e for e in events if e["UID"].startswith(first)}


def check_ics():
    for name, arguments, expected in ICS_CASES:
        out, calendar = calendar_of(*arguments)
        check(calendar["VERSION"] == "2.0" and "PRODID" in calendar, f"{name}: calendar head")
        events = first_day_events(calendar)
        for summary, when in expected.items():
            start = events[summary].decoded("DTSTART")
            check(start.utcoffset() == datetime.timedelta(0)
                  and start.strftime("%Y-%m-%d %H:%M") == when,
                  f"{name}: {summary} at {start}, not {when} UTC")
        again, _ = calendar_of(*arguments)
        check(out == again, f"{name}: the same run gives the same bytes")
        uids = [str(e["UID"]) for e in calendar.walk("VEVENT")]
        check(len(uids) == len(set(uids)), f"{name}: every UID once")

    _, calendar = calendar_of("--date", "15.12.2009", "--lat", "68:58N", "--lon", "33:05E",
                              "--zone", "3")
    polar = [e for e in calendar.walk("VEVENT") if str(e["SUMMARY"]) == "Полярная ночь!"]
    check(len(polar) == 1 and polar[0].decoded("DTSTART") == datetime.date(2009, 12, 15)
          and polar[0].decoded("DTEND") == datetime.date(2010, 1, 1),
          "the polar night to the year's end as one all-day event over its days")
    check(not [e for e in calendar.walk("VEVENT") if str(e["SUMMARY"]) == "Восход солнца"
               and e.decoded("DTSTART").date() == datetime.date(2009, 12, 15)],
          "no rising on a polar night")


def check_svg():
    import xml.etree.ElementTree as ElementTree
    svg_namespace = "{http://www.w3.org/2000/svg}"
    for arguments, days, polar in (
            (["--date", "1.1.2008", *MOSCOW], 366, None),
            (["--date", "1.1.2009", "--lat", "68:58N", "--lon", "33:05E", "--zone", "3"], 365,
             "2009-06-15")):
        status, out, err = run("year", *arguments, "--format", "svg")
        check(status == 0, f"svg status {status} {err}")
        root = ElementTree.fromstring(out)
        check(root.tag == svg_namespace + "svg", "an SVG document")
        bands = {}
        for rect in root.iter(svg_namespace + "rect"):
            if "data-date" in rect.attrib:
                bands.setdefault(rect.attrib["data-date"], []).append(rect)
        check(len(bands) == days, f"one column of bands per day: {len(bands)}, not {days}")
        xs = {date: {r.attrib["x"] for r in rects} for date, rects in bands.items()}
        check(all(len(x) == 1 for x in xs.values()) and len({x.pop() for x in xs.values()}) == days,
              "each day's bands in a column of its own")
        title = root.find(svg_namespace + "title").text
        check(arguments[3].split(":")[0] + "°" in title, f"the place in the title: {title}")
        if polar:
            whole = bands[polar]
            every = [r for rects in bands.values() for r in rects]
            full = max(float(r.attrib["height"]) for r in every)
            check(len(whole) == 1 and float(whole[0].attrib["height"]) == full
                  and float(whole[0].attrib["y"]) == min(float(r.attrib["y"]) for r in every),
                  "a polar day is one band over the whole column")


check_day()
check_csv()
check_page()
check_ics()
check_svg()
sys.exit(1 if failures else 0)
