#!/usr/bin/env python3
"""Each time under --tz on the clock of its instant, read back by Python's zoneinfo (another
reader of the same tzdata files) and icalendar: the JSON's ISO times carry the offset in force at
their instant, the CSV's clock times are the calendar's UTC instants on that clock, the year
table far from its longitude gives each row its own day, and a time of the repeated autumn hour
says which reading it is.

    check_clock_instants.py PATH_TO_ORTIVO
"""
import csv
import datetime
import io
import json
import os
import subprocess
import sys
import zoneinfo

import icalendar

ORTIVO = sys.argv[1]
failures = []


def run(*arguments):
    env = dict(os.environ, LC_ALL="C.UTF-8", SOURCE_DATE_EPOCH="1262304000")
    done = subprocess.run([ORTIVO, *arguments], capture_output=True, env=env, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def iso_times(value):
    """Every "iso" string of a JSON value."""
    if isinstance(value, dict):
        for key, item in value.items():
            if key == "iso" and isinstance(item, str):
                yield item
            else:
                yield from iso_times(item)


# Days of clock changes and of zones far from their longitude: the dates, places and zones.
DAY_CASES = [
    ("Oslo, spring", "29.3.2009", "67:17N", "14:24E", "Europe/Oslo"),
    ("Oslo, autumn", "25.10.2009", "67:17N", "14:24E", "Europe/Oslo"),
    ("Troll, autumn's repeated hours", "25.10.2009", "72:01S", "2:32E", "Antarctica/Troll"),
    ("Chatham, autumn", "5.4.2009", "43:57S", "176:33W", "Pacific/Chatham"),
    ("Anchorage, spring", "8.3.2009", "61:13N", "149:54W", "America/Anchorage"),
    ("Apia, the day before the skip", "29.12.2011", "13:50S", "171:45W", "Pacific/Apia"),
    ("Kiritimati", "15.6.2009", "1:52N", "157:24W", "Pacific/Kiritimati"),
]


def check_days():
    for name, date, lat, lon, zone in DAY_CASES:
        rules = zoneinfo.ZoneInfo(zone)
        status, out, err = run("day", "--date", date, "--lat", lat, "--lon", lon, "--tz", zone,
                               "--json", "--precise")
        check(status == 0, f"{name}: {status} {err}")
        if status != 0:
            continue
        times = list(iso_times(json.loads(out)))
        check(times, f"{name}: times")
        for iso in times:
            moment = datetime.datetime.fromisoformat(iso)
            in_force = moment.astimezone(rules).utcoffset()
            check(moment.utcoffset() == in_force,
                  f"{name}: {iso} is on {moment.utcoffset()}, the zone's then is {in_force}")


def check_spring_morning():
    # The astronomical twilight of 29 March 2009 at 67°17' N begins at 0:25 UTC, before the clocks
    # go forward at 1:00 UTC: 1:25 on CET, not the 2:25 that the clocks never showed.
    place = ["--date", "29.3.2009", "--lat", "67:17N", "--lon", "14:24E", "--tz", "Europe/Oslo"]
    _, out, _ = run("day", *place, "--json")
    begin = json.loads(out)["astronomical"]["begin"]
    check(begin["iso"] == "2009-03-29T01:25+01:00" and begin["hour"] == 1,
          f"Oslo's astronomical begin {begin}")
    _, text, _ = run("day", *place)
    check("Начало астрономических сумерек в 1 час 25 мин\n" in text, f"the line {text!r}")


def check_repeated_hour():
    place = ["--date", "25.10.2009", "--lat", "72:01S", "--lon", "2:32E", "--tz", "Antarctica/Troll"]
    _, text, _ = run("day", *place, "--precise")
    check("Восход солнца в 2 час 35 мин (зимнее время)\n" in text, f"Troll's rising {text[:80]!r}")
    check("Восход солнца: 2:35 (зимнее время) | 2:33:" in text, "the precise line's reading")
    _, out, _ = run("sun", "--time", "02:30", "--lat", "59:55N", "--lon", "10:45E", "--tz",
                    "Europe/Oslo", "--date", "25.10.2009")
    check("02:30:00 (UTC+2)" in out
          and out.endswith("Это время часы показывают дважды: взято первое (летнее время)\n"),
          f"sun in the repeated hour: {out!r}")
    _, out, _ = run("sun", "--time", "03:30", "--lat", "59:55N", "--lon", "10:45E", "--tz",
                    "Europe/Oslo", "--date", "25.10.2009")
    check("(UTC+1)" in out and "дважды" not in out, f"sun after the repeated hour: {out!r}")


# Each row's CSV clock time is the calendar's UTC instant on the clock in force then, on the
# row's date (or the day its offset names): far from the longitude each row is its own day.
YEAR_CASES = [
    ("Bodø", ["--date", "1.3.2009", "--lat", "67:17N", "--lon", "14:24E"], "Europe/Oslo"),
    ("Chatham", ["--date", "1.3.2009", "--lat", "43:57S", "--lon", "176:33W"], "Pacific/Chatham"),
    ("Kiritimati", ["--date", "1.1.2009", "--lat", "1:52N", "--lon", "157:24W"],
     "Pacific/Kiritimati"),
]
COLUMNS = {"rise": "sunrise", "set": "sunset", "civil-begin": "civil_begin",
           "civil-end": "civil_end", "nautical-begin": "nautical_begin",
           "nautical-end": "nautical_end", "astronomical-begin": "astronomical_begin",
           "astronomical-end": "astronomical_end"}


def check_years():
    for name, arguments, zone in YEAR_CASES:
        rules = zoneinfo.ZoneInfo(zone)
        _, table, _ = run("year", *arguments, "--tz", zone, "--format", "csv")
        _, ics, _ = run("year", *arguments, "--tz", zone, "--format", "ics", "--twilight")
        instants = {}
        for event in icalendar.Calendar.from_ical(ics).walk("VEVENT"):
            date, key = str(event["UID"]).split("-", 1)
            key = next((k for k in COLUMNS if key.startswith(k + "-")), None)
            if key:
                instants[(date, key)] = event.decoded("DTSTART")
        rows = list(csv.DictReader(io.StringIO(table, newline="")))
        check(len(rows) > 200, f"{name}: {len(rows)} rows")
        wrong, compared = [], 0
        for row in rows:
            # The row's own day: its rising is that morning's, not a neighbouring day's.
            if row["sunrise"] and row["sunrise_day_offset"] != "0":
                wrong.append((row["date"], "sunrise_day_offset", row["sunrise_day_offset"]))
            for key, column in COLUMNS.items():
                local = instants.get((row["date"].replace("-", ""), key))
                if local is None or not row[column]:
                    continue
                compared += 1
                local = local.astimezone(rules)
                day = datetime.date.fromisoformat(row["date"]) + datetime.timedelta(
                    days=int(row[column + "_day_offset"]))
                if (local.date(), local.strftime("%H:%M")) != (day, row[column]):
                    wrong.append((row["date"], column, row[column], local.isoformat()))
        check(compared > 200 and not wrong, f"{name}: {compared} times, off their instants {wrong[:3]}")


# Far from the longitude the fields compute each date's events on the neighbouring day (Kiritimati's
# +14 at the fields' zone -9 is the day before there): each row's declination and azimuth are those
# of the fields' own zone, fixed, one row earlier.
OWN_DAY_CASES = [
    ("Kiritimati", ["--lat", "1:52N", "--lon", "157:24W"], "1.1.2009", "Pacific/Kiritimati",
     ["--zone", "-9"], None),
    ("Chatham in its summer", ["--lat", "43:57S", "--lon", "176:33W"], "1.1.2009",
     "Pacific/Chatham", ["--zone", "-10", "--summer"], "2009-04-04"),
]


def check_own_days():
    for name, place, date, zone, fields, last in OWN_DAY_CASES:
        _, table, _ = run("year", "--date", date, *place, "--tz", zone, "--format", "csv")
        _, fixed, _ = run("year", "--date", date, *place, *fields, "--utc", "--format", "csv")
        earlier = {datetime.date.fromisoformat(r["date"]) + datetime.timedelta(days=1):
                   (r["declination"], r["azimuth"])
                   for r in csv.DictReader(io.StringIO(fixed, newline=""))}
        rows = [r for r in list(csv.DictReader(io.StringIO(table, newline="")))[1:]
                if last is None or r["date"] <= last]
        wrong = [(r["date"], r["declination"], earlier.get(datetime.date.fromisoformat(r["date"])))
                 for r in rows
                 if (r["declination"], r["azimuth"]) != earlier.get(
                     datetime.date.fromisoformat(r["date"]))]
        check(len(rows) > 80 and not wrong, f"{name}: {len(rows)} rows, not their own day {wrong[:3]}")


def check_precise_calendar():
    # 69° N in December: a polar night with a noon twilight, which the precise calendar keeps.
    arguments = ["year", "--date", "1.12.2009", "--lat", "69:00N", "--lon", "33:05E", "--zone", "3",
                 "--precise", "--twilight"]
    _, ics, _ = run(*arguments, "--format", "ics")
    _, table, _ = run(*arguments, "--format", "csv")
    events = icalendar.Calendar.from_ical(ics).walk("VEVENT")
    keys = {"civil-begin": "precise_civil_begin", "nautical-end": "precise_nautical_end",
            "astronomical-begin": "precise_astronomical_begin"}
    for key, column in keys.items():
        listed = sorted(e.decoded("DTSTART") for e in events if f"-precise-{key}-" in str(e["UID"]))
        cells = sorted(datetime.datetime.fromisoformat(r[column])
                       for r in csv.DictReader(io.StringIO(table, newline="")) if r[column])
        check(len(cells) > 20 and listed == cells,
              f"{key}: {len(listed)} events for {len(cells)} precise times of the table")
    check(any("Полярная ночь" in str(e["SUMMARY"]) for e in events), "the polar night")


def check_precise_table_under_zone():
    # The table of a year is held whole before it is written: each precise time still on its
    # zone's clock, within a day of its row's date.
    rules = zoneinfo.ZoneInfo("Asia/Kolkata")
    _, table, _ = run("year", "--date", "12.11.1996", "--lat", "26:56:40S", "--lon", "74.0917",
                      "--tz", "Asia/Kolkata", "--format", "csv", "--precise", "-o", "-")
    rows = list(csv.DictReader(io.StringIO(table, newline="")))
    wrong = []
    for row in rows:
        for column in ("precise_sunrise", "precise_sunset", "precise_transit"):
            try:
                instant = datetime.datetime.fromisoformat(row[column])
            except ValueError:
                wrong.append((row["date"], row[column]))
                continue
            near = abs((instant.date() - datetime.date.fromisoformat(row["date"])).days) <= 1
            if not near or instant.utcoffset() != instant.astimezone(rules).utcoffset():
                wrong.append((row["date"], row[column]))
    check(len(rows) > 40 and not wrong, f"the precise table under --tz: {wrong[:2]}")


def check_places_named():
    places = "Кейптаун;33:55S;18:25E;2\nМурманск;68:58N;33:05E;3\n"
    done = subprocess.run([ORTIVO, "year", "--date", "20.12.2009", "--places", "-", "--format",
                           "ics"], input=places.encode(), capture_output=True, timeout=120)
    events = icalendar.Calendar.from_ical(done.stdout).walk("VEVENT")
    titles = {str(e["SUMMARY"]) for e in events}
    check({"Восход солнца — Кейптаун", "Полярная ночь! — Мурманск"} <= titles,
          f"each title names its place: {sorted(titles)[:4]}")


def check_extrapolated():
    for date, flag in (("15.6.1850", True), ("15.6.2009", False), ("15.6.2150", True)):
        place = ["--date", date, "--lat", "55:45N", "--lon", "37:37E", "--zone", "3", "--precise"]
        _, out, _ = run("day", *place, "--json")
        _, table, _ = run("day", *place, "--format", "csv")
        _, text, _ = run("day", *place)
        row = next(csv.DictReader(io.StringIO(table, newline="")))
        check(json.loads(out)["precise"]["extrapolated"] is flag
              and row["precise_extrapolated"] == str(flag).lower()
              and ("Дата вне 1900–2100 годов" in text) is flag, f"{date}: the flag {flag}")


for test in (check_precise_table_under_zone, check_days, check_spring_morning, check_repeated_hour,
             check_years, check_own_days,
             check_precise_calendar, check_places_named, check_extrapolated):
    test()
if failures:
    sys.exit(f"{len(failures)} failures")
print("clock instants: all checks passed")
