#!/usr/bin/env python3
"""The command line as scripts and navigators use it: the same machine bytes in every locale, the
impossible refused, file names as given, today's date, coordinate forms, rows of dates, many
places, real time zones, UTC, a spreadsheet's reading of the CSV and a calendar's of the ICS.

    check_command_line_tool.py PATH_TO_ORTIVO NODE CALENDAR_CHECK_DIR
"""
import csv
import datetime
import gzip
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zoneinfo

ORTIVO, NODE, CALENDAR_CHECK = (os.path.abspath(path) if os.sep in path else path
                                for path in sys.argv[1:4])
MOSCOW = ["--lat", "55:45N", "--lon", "37:37E", "--zone", "3"]
STAMP = "1262304000"  # 2010-01-01 00:00 UTC
failures = []


def run(*arguments, env=None, stdin=None, cwd=None):
    environment = {k: v for k, v in os.environ.items()
                   if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    environment["SOURCE_DATE_EPOCH"] = STAMP
    environment.update(env or {})
    done = subprocess.run([ORTIVO, *arguments], capture_output=True, env=environment,
                          input=stdin, cwd=cwd, timeout=120)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


LOCALES = [{"LC_ALL": "C"}, {"LC_ALL": "ru_RU.UTF-8"}, {"LC_ALL": "de_DE.UTF-8"},
           {"LC_ALL": "tr_TR.UTF-8"}, {"LANG": "C", "LC_NUMERIC": "ru_RU.UTF-8"}]


def check_locales():
    machine = {
        "json": ["day", "--date", "15.12.2009", *MOSCOW, "--json"],
        "csv": ["year", "--date", "1.12.2009", *MOSCOW, "--format", "csv"],
        "day csv": ["day", "--date", "15.12.2009", *MOSCOW, "--format", "csv"],
        "day csv row": ["day", "--from", "20.6.2009", "--days", "3", "--lat", "59:57N",
                        "--lon", "30:19E", "--zone", "3", "--summer", "--format", "csv"],
        "ics": ["year", "--date", "1.12.2009", *MOSCOW, "--format", "ics", "--twilight"],
        "svg": ["year", "--date", "1.1.2009", *MOSCOW, "--format", "svg"],
    }
    for name, arguments in machine.items():
        outputs = [run(*arguments, env=locale) for locale in LOCALES]
        check(all(o == outputs[0] for o in outputs) and outputs[0][0] == 0,
              f"{name}: the same bytes in every locale")
    _, out, _ = run(*machine["json"], env={"LC_ALL": "ru_RU.UTF-8"})
    day = json.loads(out)
    check(day["azimuth"] == 134.61 and day["declination"] == -23.28
          and day["culmination"]["altitude"] == 10.97, f"JSON numbers in ru_RU: {day['azimuth']}")
    _, out, _ = run(*machine["svg"], env={"LC_ALL": "de_DE.UTF-8"})
    check(b'width="1167"' in out and b"2009:" in out, "SVG numbers with a point in de_DE")
    # The lines for a person follow the locale, or --separator.
    for locale, separator in (({"LC_ALL": "ru_RU.UTF-8"}, ","), ({"LC_ALL": "C"}, "."),
                              ({"LANG": "de_DE.UTF-8"}, ",")):
        _, out, _ = run("day", "--date", "15.12.2009", *MOSCOW, env=locale)
        check(f"Склонение Солнца -23{separator}28 град" in out.decode(),
              f"the lines in {locale} use {separator!r}")
    _, out, _ = run("day", "--date", "15.12.2009", *MOSCOW, "--separator", ".",
                    env={"LC_ALL": "ru_RU.UTF-8"})
    check("-23.28" in out.decode(), "--separator . wins over the locale")


# Each warning of the window's fields refuses the value, with the warning's text, status 1.
REFUSALS = [
    (["--date", "32.01.2009", *MOSCOW], "Полундра!\nВ месяце не более 31 дня!\n"),
    (["--date", "15.13.2009", *MOSCOW], "Карамба!\nВ году 12 месяцев!\n"),
    (["--date", "0.1.2009", *MOSCOW], "Полундра!\nДни месяца считают с 1!\n"),
    (["--date", "15.0.2009", *MOSCOW], "Карамба!\nМесяцы года считают с 1!\n"),
    (["--date", "15.12.2009", "--lat", "55:61N", *MOSCOW[2:]],
     "Три тысячи чертей!\nВ 1 градусе не более 60 минут!\n"),
    (["--date", "15.12.2009", "--lat", "55:45N", "--lon", "37:60E", "--zone", "3"],
     "Гром и молния!\nВ 1 градусе не более 60 минут!\n"),
    (["--date", "15.12.2009", "--lat", "91N", *MOSCOW[2:]],
     "Гром и молния!\nШирота не может быть более 90 градусов!\n"),
    (["--date", "15.12.2009", "--lat", "55:45N", "--lon", "181E", "--zone", "3"],
     "Гром и молния!\nДолгота не может быть более 180 градусов!\n"),
    (["--date", "15.12.2009", *MOSCOW[:4], "--zone", "13"],
     "Гром и молния!\nЧасовой пояс не может быть более 12!\n"),
]


# Each CSV column and the JSON value of the same day it shows.
CSV_JSON = {
    "sunrise": ("rise",), "sunset": ("set",), "transit": ("transit",),
    "civil_begin": ("civil", "begin"), "civil_end": ("civil", "end"),
    "civil_length": ("civil", "length"), "nautical_begin": ("nautical", "begin"),
    "nautical_end": ("nautical", "end"), "nautical_length": ("nautical", "length"),
    "astronomical_begin": ("astronomical", "begin"), "astronomical_end": ("astronomical", "end"),
    "astronomical_length": ("astronomical", "length"), "declination": ("declination",),
    "azimuth": ("azimuth",), "day_length": ("dayLength",),
}


def json_value(day, path):
    for key in path:
        if day is None:
            return None
        day = day[key]
    return day


def check_csv_rules():
    # The dialect of a day's table is --separator's, as the year's: the locale changes no byte.
    day = ["day", "--date", "15.12.2009", *MOSCOW, "--format", "csv"]
    year = ["year", "--date", "15.12.2009", *MOSCOW, "--format", "csv"]
    _, plain, _ = run(*day, env={"LC_ALL": "C"})
    _, russian_locale, _ = run(*day, env={"LC_ALL": "ru_RU.UTF-8"})
    check(russian_locale == plain and b";" not in plain, "day csv under ru_RU is the C bytes")
    _, day_ru, _ = run(*day, "--separator", ",")
    _, year_ru, _ = run(*year, "--separator", ",")
    check(day_ru.split(b"\r\n")[0] == year_ru.split(b"\r\n")[0] and b";-23,28;" in day_ru,
          f"--separator , alone gives the Russian dialect, as the year's: {day_ru[-80:]!r}")
    # A cell is empty exactly where JSON says null: twilight all night, a polar day.
    for arguments in (["--date", "21.6.2009", "--lat", "59:57N", "--lon", "30:19E", "--zone", "3",
                       "--summer"],
                      ["--date", "15.6.2009", "--lat", "69:00N", "--lon", "33:05E", "--zone", "3"],
                      ["--date", "15.12.2009", "--lat", "69:00N", "--lon", "33:05E", "--zone", "3"],
                      ["--date", "15.6.2009", "--lat", "52:30N", "--lon", "13:24E", "--zone", "1",
                       "--summer"],
                      ["--date", "15.12.2009", *MOSCOW]):
        _, out, _ = run("day", *arguments, "--json")
        json_day = json.loads(out)
        _, out, _ = run("day", *arguments, "--format", "csv")
        row = next(csv.DictReader(io.StringIO(out.decode(), newline="")))
        wrong = [c for c, path in CSV_JSON.items()
                 if (row[c] == "") != (json_value(json_day, path) is None)]
        check(wrong == [], f"{arguments[:2]}: CSV cells against JSON's nulls: {wrong} in {row}")
        lengths = [row[c] for c in ("civil_length", "nautical_length", "astronomical_length")]
        check(all(v == "" or int(v) >= 0 for v in lengths), f"no negative length: {lengths}")
    # The year's polar night keeps its declination, as its page; all-night lengths are empty there too.
    _, out, _ = run("year", "--date", "15.12.2009", "--lat", "69:00N", "--lon", "33:05E",
                    "--zone", "3", "--format", "csv")
    night = next(csv.DictReader(io.StringIO(out.decode(), newline="")))
    check(night["kind"] == "polarNight" and night["declination"] == "-23.29",
          f"the year's polar night: {night}")
    _, out, _ = run("year", "--date", "21.6.2009", "--lat", "59:57N", "--lon", "30:19E",
                    "--zone", "3", "--summer", "--format", "csv")
    white = next(csv.DictReader(io.StringIO(out.decode(), newline="")))
    check(white["nautical_length"] == "" and white["astronomical_length"] == ""
          and white["civil_length"] != "", f"the year's white night: {white}")


def check_no_qt():
    libraries = subprocess.run(["ldd", ORTIVO], capture_output=True, text=True, check=True).stdout
    check("libQt" not in libraries and "libicu" not in libraries,
          f"a command loads no Qt library: {libraries}")


def check_json_refusal():
    status, out, err = run("day", "--date", "15.12.2009", *MOSCOW[:5], "9", "--json")
    refusal = json.loads(out) if out else None
    check(status == 1 and refusal == {"error": {"code": "zoneTooFarEast", "message":
                                                "Проверьте, правильно ли вы ввели часовой пояс!"}}
          and err == "Проверьте, правильно ли вы ввели часовой пояс!\n",
          f"a refusal with --json is a JSON object too: {status} {out!r}")


def check_refusals():
    for arguments, message in REFUSALS:
        for command in (["day"], ["year", "--format", "csv"], ["year", "-o", "-"]):
            status, out, err = run(*command, *arguments)
            check(status == 1 and out == b"" and err == message,
                  f"{command[0]} {arguments[:2]}: {status} {err!r}")


def check_usage():
    status, _, err = run("day", "--date", "15.12.2009", "--lon", "37:37E", "--zone", "3")
    check(status == 2 and "--lat" in err, f"a missing --lat is a usage error naming it: {err!r}")
    status, _, err = run("year", "--date", "15.12.2009", "--lat", "55:45N", "--lon", "37:37E")
    check(status == 2 and "--zone" in err, f"a missing --zone names it: {err!r}")
    answers = [run("day", "--date", "15.12.2009", *MOSCOW, "--civil", civil) for civil in ("6", "-8")]
    check(all(a[0] == 2 and "--civil" in a[2] for a in answers),
          f"--civil 6 and -8 are the same kind of answer: {answers}")
    for typed, shown in (("--frobnicate", "--frobnicate"), ("--frobnicate=1", "--frobnicate"),
                         ("-x", "-x")):
        status, _, err = run("day", typed)
        check(status == 2 and f"неизвестный параметр: {shown}\n" in err, f"{typed}: {err!r}")
    status, _, err = run("day", "--date", "15.12.2009", "--lat", "55\x1b[2J\x07N", *MOSCOW[2:])
    check(status == 2 and "\x1b" not in err and "\x07" not in err and "\\x1B[2J\\x07" in err,
          f"control characters escaped: {err!r}")
    status, _, err = run("day", "--date", "1\u009b5.12.2009", *MOSCOW)
    check(status == 2 and "\u009b" not in err and "\\xC2\\x9B" in err, f"C1 escaped: {err!r}")


def check_file_names():
    for locale in ({"LC_ALL": "C"}, {"LC_ALL": "ru_RU.UTF-8"}):
        with tempfile.TemporaryDirectory() as folder:
            name = b"\xff.csv"
            os.makedirs(os.path.join(folder.encode(), b"sub"))
            status, _, err = run("year", "--date", "30.12.2009", *MOSCOW, "--format", "csv",
                                 "-o", name, env=locale, cwd=folder)
            check(status == 0 and sorted(os.listdir(folder.encode())) == sorted([b"sub", name]),
                  f"{locale}: the file is named by the bytes given: {os.listdir(folder.encode())}")
            status, _, err = run("year", "--date", "30.12.2009", *MOSCOW, "-o", b"sub/\xfe.html",
                                 env=locale, cwd=folder)
            check(status == 0 and os.listdir(os.path.join(folder.encode(), b"sub")) == [b"\xfe.html"],
                  f"{locale}: the page's file is named by the bytes given")


def check_today():
    # The date left out is today on the place's clock (Moscow's zone 3), wherever the machine is.
    moscow = datetime.timezone(datetime.timedelta(hours=3))
    for zone in ("Pacific/Kiritimati", "Pacific/Pago_Pago"):
        today = datetime.datetime.now(moscow).date()
        text = f"{today.day}.{today.month}.{today.year}"
        env = {"TZ": zone}
        without = run("day", *MOSCOW, "--json", env=env)
        given = run("day", "--date", text, *MOSCOW, "--json", env=env)
        check(without == given and json.loads(without[1])["input"]["date"] == today.isoformat(),
              f"{zone}: the date left out is today at the place ({today})")


FORMS = [
    ("55:45N", "37:37E"), ("55 45 N", "37 37 E"), ("55°45′N", "37°37′E"), ("55°45'N", "37°37'E"),
    ("55:45.2N", "37:36.8E"), ("55:45:10N", "37:37:10E"), ("55.7558N", "37.6173E"),
    ("55.7558", "37.6173"), ("+55.7558", "+37.6173"),
]


def check_forms():
    _, expected, _ = run("day", "--date", "15.12.2009", *MOSCOW)
    for latitude, longitude in FORMS:
        status, out, err = run("day", "--date", "15.12.2009", "--lat", latitude, "--lon", longitude,
                               "--zone", "+3")
        check(status == 0 and out == expected, f"{latitude} {longitude}: {status} {err!r}")
    south = run("day", "--date", "15.12.2009", "--lat", "33:55S", "--lon", "18:25E", "--zone", "2")
    for latitude in ("-33.92", "\u221233.92", "-33.9167"):
        check(run("day", "--date", "15.12.2009", "--lat", latitude, "--lon", "18:25E",
                  "--zone", "2") == south, f"{latitude} is south")
    west = run("day", "--date", "15.12.2009", "--lat", "40:43N", "--lon", "74:00W", "--zone", "-5")
    check(run("day", "--date", "15.12.2009", "--lat", "40:43N", "--lon", "-74",
              "--zone", "\u22125") == west, "-74 is west, the Unicode minus a minus")


def check_ranges():
    arguments = ["day", "--from", "30.12.2009", *MOSCOW]
    status, out, _ = run(*arguments, "--to", "2.1.2010", "--json")
    days = [json.loads(line) for line in out.decode().splitlines()]
    check(status == 0 and [d["input"]["date"] for d in days]
          == ["2009-12-30", "2009-12-31", "2010-01-01", "2010-01-02"], "a row across the New Year")
    check(run(*arguments, "--days", "4", "--json")[1] == out, "--days 4 is --to the fourth day")
    _, single, _ = run("day", "--date", "1.1.2010", *MOSCOW)
    status, text, _ = run(*arguments, "--days", "4")
    blocks = text.decode().split("\n\n")
    check(len(blocks) == 5 and blocks[2] == "1.1.2010\n" + single.decode().rstrip("\n"),
          "text blocks under their dates, each the day's lines")
    status, out, _ = run(*arguments, "--days", "4", "--format", "csv")
    rows = list(csv.DictReader(io.StringIO(out.decode(), newline="")))
    new_year = days[2]
    check(len(rows) == 4 and rows[2]["date"] == "2010-01-01"
          and int(rows[2]["day_length"]) == new_year["dayLength"]["hours"] * 60
          + new_year["dayLength"]["minutes"]
          and rows[2]["transit"] == "%02d:%02d" % (new_year["transit"]["hour"],
                                                   new_year["transit"]["minute"]),
          f"CSV rows with the day length and transit: {rows[2] if len(rows) > 2 else rows}")
    status, _, err = run(*arguments, "--to", "29.12.2009")
    check(status == 2, f"--to before --from is a usage error: {err!r}")


PLACES = ("# name;lat;lon;zone[;summer;civil]\n"
          "Москва;55:45N;37:37E;3\n"
          "\n"
          "Нигде;95N;37E;3\n"
          "Мурманск;68.97;33.08;Europe/Moscow\n"
          "Кейптаун, порт;-33.92;18.42;2;;-7\n")


def check_places():
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as file:
        file.write(PLACES)
    try:
        status, out, err = run("day", "--date", "15.12.2009", "--places", file.name, "--json")
        lines = [json.loads(line) for line in out.decode().splitlines()]
        check(status == 1 and "строка 4: " in err and err.count("\n") == 1,
              f"a refused line on stderr with its number, status 1: {status} {err!r}")
        check([d.get("place") for d in lines] == ["Москва", "Нигде", "Мурманск", "Кейптаун, порт"]
              and lines[1]["error"]["code"] == "outOfRange" and lines[1]["line"] == 4,
              f"the others go on: {[d.get('place') for d in lines]}")
        check(lines[2]["kind"] == "polarNight" and lines[3]["input"]["civilAltitude"] == -7,
              "each place's own values")
        _, moscow, _ = run("day", "--date", "15.12.2009", *MOSCOW, "--json")
        check(json.loads(moscow) == {k: v for k, v in lines[0].items() if k != "place"},
              "a place of the file is the place of the options")
        from_stdin = run("day", "--date", "15.12.2009", "--places", "-", "--json",
                         stdin=PLACES.encode())
        check(from_stdin == (status, out, err), "--places - reads the standard input")
        status, out, err = run("year", "--date", "30.12.2009", "--places", file.name,
                               "--format", "csv")
        rows = list(csv.DictReader(io.StringIO(out.decode(), newline="")))
        check(status == 1 and [r["place"] for r in rows]
              == ["Москва", "Москва", "Мурманск", "Мурманск", "Кейптаун, порт", "Кейптаун, порт"],
              f"the year's table of every place: {[r['place'] for r in rows]}")
        status, out, err = run("year", "--date", "30.12.2009", "--places", file.name,
                               "--format", "ics")
        check(status == 1 and out.count(b"LOCATION:\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0")
              == 4, "the calendar of every place, named")
        status, _, err = run("year", "--date", "30.12.2009", "--places", file.name)
        check(status == 2, "the page is one place's")
    finally:
        os.unlink(file.name)


def iso(arguments, event="rise"):
    status, out, err = run("day", *arguments, "--json")
    if status != 0:
        return f"status {status} {err}"
    return json.loads(out)[event]["iso"]


def check_time_zones():
    place = ["--lat", "55:45N", "--lon", "37:37E"]
    for date, fields in (("15.6.2010", ["--zone", "3", "--summer"]), ("15.6.2012", ["--zone", "4"]),
                         ("15.6.2016", ["--zone", "3"]), ("15.12.2012", ["--zone", "4"])):
        tz = run("day", "--date", date, *place, "--tz", "Europe/Moscow")
        given = run("day", "--date", date, *place, *fields)
        check(tz == given and tz[0] == 0, f"Europe/Moscow on {date} is {fields}")
    delhi = ["--date", "15.6.2012", "--lat", "28:36N", "--lon", "77:12E"]
    at5 = datetime.datetime.fromisoformat(iso([*delhi, "--zone", "5"]))
    at530 = datetime.datetime.fromisoformat(iso([*delhi, "--tz", "Asia/Kolkata"]))
    check(at530 == at5 and at530.utcoffset() == datetime.timedelta(hours=5, minutes=30),
          f"+5:30 is the same instant on its own clock: {at5} {at530}")
    for zone, latitude, longitude, offset in (("Asia/Kathmandu", "27:42N", "85:19E", (5, 45)),
                                              ("Pacific/Kiritimati", "1:52N", "157:24W", (14, 0)),
                                              ("America/St_Johns", "47:34N", "52:43W", (-3, 30))):
        time = datetime.datetime.fromisoformat(
            iso(["--date", "15.12.2012", "--lat", latitude, "--lon", longitude, "--tz", zone]))
        hours, minutes = offset
        expected = datetime.timedelta(hours=hours, minutes=minutes if hours > 0 else -minutes)
        check(time.utcoffset() == expected, f"{zone}: {time}")
        utc = datetime.datetime.fromisoformat(
            iso(["--date", "15.12.2012", "--lat", latitude, "--lon", longitude, "--tz", zone,
                 "--utc"]))
        check(utc == time and utc.utcoffset() == datetime.timedelta(0), f"{zone} in UTC: {utc}")
    status, out, _ = run("year", "--date", "1.3.2009", "--lat", "40:43N", "--lon", "74:00W",
                         "--tz", "America/New_York", "--format", "csv")
    offsets = {r["date"]: r["clock_offset"] for r in csv.DictReader(io.StringIO(out.decode()))}
    check(offsets["2009-03-07"] == "-5" and offsets["2009-03-08"] == "-4"
          and offsets["2009-10-31"] == "-4" and offsets["2009-11-01"] == "-5",
          "New York's summer time by its own rule, not the window's")
    status, _, err = run("day", "--date", "15.12.2009", *place, "--tz", "Europe/Nowhere")
    check(status == 2 and "Europe/Nowhere" in err, f"an unknown zone: {err!r}")
    status, _, err = run("year", "--date", "15.12.2009", *place, "--tz", "Europe/Moscow")
    check(status == 2, "the page keeps the window's rule: --tz is for the tables")


# Zones far across the date line from their longitude's: the asked date is the date of the answer.
DATE_LINE = [("Pacific/Kiritimati", "1:52N", "157:24W", -157.4),
             ("Pacific/Apia", "13:50S", "171:45W", -171.75),
             ("Pacific/Tongatapu", "21:08S", "175:12W", -175.2),
             ("Pacific/Chatham", "43:57S", "176:33W", -176.55)]


def check_date_line():
    utc = datetime.timezone.utc
    for zone, latitude, longitude, east in DATE_LINE:
        place = ["--lat", latitude, "--lon", longitude, "--tz", zone]
        for date in ("15.6.2012", "15.12.2012", "1.1.2013"):
            day, month, year = map(int, date.split("."))
            asked = datetime.date(year, month, day)
            status, out, err = run("day", "--date", date, *place, "--json")
            answer = json.loads(out) if status == 0 else {}
            times = {k: datetime.datetime.fromisoformat(answer[k]["iso"])
                     for k in ("rise", "set", "transit")} if answer else {}
            check(status == 0 and answer["input"]["date"] == asked.isoformat()
                  and all(t.date() == asked for t in times.values()),
                  f"{zone} {date}: the events of that date: {[str(t) for t in times.values()]}")
            if not times:
                continue
            # The Sun crosses the meridian at 12 h local mean time, give or take the equation of
            # time (under 17 minutes): the same instant on the zone's own date.
            transit = times["transit"].astimezone(utc)
            mean_noon = datetime.datetime.combine(transit.date(), datetime.time(), utc) + \
                datetime.timedelta(hours=12 - east / 15)
            gap = min(abs(transit - mean_noon + datetime.timedelta(days=k)) for k in (-1, 0, 1))
            check(gap < datetime.timedelta(minutes=17), f"{zone} {date}: transit {transit}")
            status, out, _ = run("day", "--date", date, *place, "--format", "csv")
            row = next(csv.DictReader(io.StringIO(out.decode(), newline="")))
            check(row["date"] == asked.isoformat()
                  and row["sunrise"] == times["rise"].strftime("%H:%M"),
                  f"{zone} {date}: the CSV row {row['date']} {row['sunrise']}")
            status, out, _ = run("day", "--date", date, *place)
            check(status == 0 and f"Восход солнца в {times['rise'].hour} час" in out.decode(),
                  f"{zone} {date}: the text's rising")
            status, out, _ = run("day", "--date", date, *place, "--precise")
            precise = [l for l in out.decode().splitlines() if l.startswith("Восход солнца: ")]
            check(status == 0 and precise and precise[0].startswith(
                f"Восход солнца: {times['rise'].hour}:{times['rise'].minute:02d} | "),
                  f"{zone} {date}: the precise line's rising on the date: {precise}")
        # The calendar's UID names the local date its event falls on.
        status, out, _ = run("year", "--date", "14.6.2012", *place, "--format", "ics")
        events = re.findall(rb"UID:(\d{8})-rise-.*?DTSTART:(\d{8}T\d{6}Z)",
                            out.replace(b"\r\n ", b""), re.S)
        offset = datetime.timedelta(hours=float(json.loads(run(
            "day", "--date", "15.6.2012", *place, "--json")[1])["input"]["clockOffset"]))
        wrong = [(u, d) for u, d in events
                 if (datetime.datetime.strptime(d.decode(), "%Y%m%dT%H%M%SZ") + offset).strftime(
                     "%Y%m%d") != u.decode()]
        check(status == 0 and len(events) > 100 and wrong == [],
              f"{zone}: each rising's UID holds its local date: {wrong}")


# Each line of a time, its JSON time and its CSV column of the day.
TIME_LINES = [("Восход солнца в ", ("rise",), "sunrise"), ("Заход солнца в ", ("set",), "sunset"),
              ("Кульминация в ", ("transit",), "transit"),
              ("Начало гражданских сумерек в ", ("civil", "begin"), "civil_begin"),
              ("Конец гражданских сумерек в ", ("civil", "end"), "civil_end"),
              ("Начало навигационных сумерек в ", ("nautical", "begin"), "nautical_begin"),
              ("Конец навигационных сумерек в ", ("nautical", "end"), "nautical_end"),
              ("Начало астрономических сумерек в ", ("astronomical", "begin"),
               "astronomical_begin"),
              ("Конец астрономических сумерек в ", ("astronomical", "end"), "astronomical_end")]
DAY_WORDS = {-1: " накануне", 0: "", 1: " назавтра"}


def check_days_of_times():
    vladivostok = ["--date", "15.6.2009", "--lat", "43:07N", "--lon", "131:54E", "--zone", "10"]
    for arguments, named in ((vladivostok + ["--utc"], True),
                             (["--date", "15.6.2009", "--lat", "40:43N", "--lon", "74:00W",
                               "--tz", "America/New_York", "--utc"], True),
                             (["--date", "15.6.2012", "--lat", "1:52N", "--lon", "157:24W",
                               "--tz", "Pacific/Kiritimati", "--utc"], True),
                             (["--date", "5.7.2024", "--lat", "66:18N", "--lon", "38:20E",
                               "--tz", "Europe/Moscow"], True),
                             (["--date", "5.7.2024", "--lat", "66:18N", "--lon", "38:20E",
                               "--zone", "3"], False)):
        _, out, _ = run("day", *arguments, "--json")
        answer = json.loads(out)
        _, text, _ = run("day", *arguments)
        lines = text.decode().splitlines()
        _, out, _ = run("day", *arguments, "--format", "csv")
        row = next(csv.DictReader(io.StringIO(out.decode(), newline="")))
        offsets = []
        for prefix, path, column in TIME_LINES:
            time = json_value(answer, path)
            line = next((l for l in lines if l.startswith(prefix)), None)
            if time is None or line is None:
                continue
            offsets.append(time["dayOffset"])
            words = DAY_WORDS[time["dayOffset"]] if named else ""
            check(line == "%s%d час %02d мин%s" % (prefix, time["hour"], time["minute"], words),
                  f"{arguments[1]} {arguments[-1]}: {line!r} on day {time['dayOffset']}")
            check(row[column + "_day_offset"] == str(time["dayOffset"])
                  and row[column] == "%02d:%02d" % (time["hour"], time["minute"]),
                  f"{arguments[-1]}: CSV {column} {row[column]} day {row[column + '_day_offset']}")
        check(any(o != 0 for o in offsets), f"{arguments}: a time on another day: {offsets}")
    _, text, _ = run("day", *vladivostok, "--utc")
    check("Восход солнца в 19 час 32 мин накануне" in text.decode(),
          f"Vladivostok's rising in UTC is the evening before: {text.decode()[:60]!r}")
    # The date left out is today in the zone of --tz, not the machine's: Kiritimati is always a
    # day ahead of Pago Pago.
    today = datetime.datetime.now(zoneinfo.ZoneInfo("Pacific/Kiritimati")).date()
    place = ["--lat", "1:52N", "--lon", "157:24W", "--tz", "Pacific/Kiritimati"]
    _, out, _ = run("day", *place, "--json", env={"TZ": "Pacific/Pago_Pago"})
    _, table, _ = run("year", *place, "--format", "csv", env={"TZ": "Pacific/Pago_Pago"})
    first = next(csv.DictReader(io.StringIO(table.decode(), newline="")), {})
    check(json.loads(out)["input"]["date"] == today.isoformat()
          and first.get("date") == today.isoformat(),
          f"today at Kiritimati ({today}) wherever the machine is: {out[-200:]!r}")


def check_spreadsheet():
    with tempfile.TemporaryDirectory() as folder:
        table = os.path.join(folder, "moscow.txt")
        status, _, _ = run("year", "--date", "28.12.2009", *MOSCOW, "--format", "csv",
                           "--separator", ",", "-o", table)
        book = os.path.join(folder, "moscow.gnumeric")
        subprocess.run(["ssconvert", table, book], capture_output=True, timeout=120, check=True,
                       env={**os.environ, "LC_ALL": "ru_RU.UTF-8"})
        with gzip.open(book) as xml:
            root = ElementTree.parse(xml).getroot()
        cells = {(int(c.get("Row")), int(c.get("Col"))): c
                 for c in root.iter("{http://www.gnumeric.org/v10.dtd}Cell")}
        header = [cells[(0, col)].text for col in range(18)]
        value = cells[(1, header.index("declination"))]
        check(value.get("ValueType") == "40" and abs(float(value.text) + 23.27) < 1e-9,
              f"the declination is a number in a Russian spreadsheet: {value.text}")
        length = cells[(1, header.index("civil_length"))]
        check(length.get("ValueType") == "40" and float(length.text) == 47, "lengths are numbers")
        sunrise = cells[(1, header.index("sunrise"))]
        check(sunrise.get("ValueType") == "40" and sunrise.get("ValueFormat") == "h:mm",
              "times are times")


KHAL_CONFIG = """[calendars]
[[ortivo]]
path = {folder}
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = UTC
default_timezone = UTC
"""


def check_khal():
    """khal, a calendar program, imports two calendars that differ only by --civil into one
    calendar: no event replaces another, and each lasts the minute it is given."""
    with tempfile.TemporaryDirectory() as folder:
        config = os.path.join(folder, "config")
        events = os.path.join(folder, "events")
        os.mkdir(events)
        with open(config, "w") as file:
            file.write(KHAL_CONFIG.format(folder=events))
        imported = 0
        for civil in ("-6", "-7"):
            calendar = os.path.join(folder, f"civil{civil}.ics")
            run("year", "--date", "29.12.2009", *MOSCOW, "--civil", civil, "--twilight",
                "--format", "ics", "-o", calendar)
            with open(calendar, "rb") as file:
                imported += file.read().count(b"BEGIN:VEVENT")
            done = subprocess.run(["khal", "-c", config, "import", "--batch", calendar],
                                  capture_output=True, timeout=120)
            check(done.returncode == 0 and b"same" not in done.stderr,
                  f"khal imports {calendar}: {done.stderr.decode()[:300]}")
        done = subprocess.run(["khal", "-c", config, "list", "--format", "{start}|{end}|{title}",
                               "2009-12-29", "3d"], capture_output=True, timeout=120, text=True)
        listed = [line.split("|") for line in done.stdout.splitlines() if "|" in line]
        minute = datetime.timedelta(minutes=1)
        long = [l for l in listed if datetime.datetime.fromisoformat(l[1])
                - datetime.datetime.fromisoformat(l[0]) != minute]
        check(len(listed) == imported and imported == 2 * 3 * 8 and long == [],
              f"khal lists {len(listed)} of {imported} events, each a minute: {long[:3]}")


def check_calendar():
    with tempfile.TemporaryDirectory() as folder:
        for arguments in (["--date", "1.11.2009", "--lat", "70N", "--lon", "25E", "--zone", "2"],
                          ["--date", "1.1.2009", *MOSCOW]):
            calendar = os.path.join(folder, "c.ics")
            status, _, err = run("year", *arguments, "--format", "ics", "--twilight", "-o", calendar)
            done = subprocess.run([NODE, os.path.join(CALENDAR_CHECK, "check_calendar.mjs"), calendar,
                                   "20100101T000000Z"], capture_output=True, timeout=120,
                                  env={**os.environ, "NODE_PATH": os.path.join(CALENDAR_CHECK,
                                                                               "node_modules")})
            check(status == 0 and done.returncode == 0,
                  f"ical.js reads {arguments[:2]}: {done.stderr.decode()[:400]}")
            if arguments[3] == "70N":
                polar = json.loads(done.stdout)["polar"]
                check(polar == [["Полярная ночь!", "2009-11-26", "2010-01-01"]],
                      f"the polar night as one event: {polar}")
    # Every input that changes an event is in its UID: two calendars that differ by one never merge.
    def uids(*arguments):
        status, out, err = run("year", "--date", "1.6.2009", "--lat", "55:45N", "--lon", "37:37E",
                               *arguments, "--format", "ics", "--twilight")
        check(status == 0, f"{arguments}: {err}")
        return set(re.findall(rb"UID:(.*(?:\r\n .*)*)\r\n", out))
    base = uids("--zone", "3")
    check(len(base) > 0 and uids("--zone", "3") == base, "the same request, the same UIDs")
    for other in (["--zone", "3", "--civil", "-7"], ["--zone", "4"], ["--zone", "3", "--summer"],
                  ["--tz", "Europe/Moscow"], ["--zone", "3", "--precise"],
                  ["--zone", "3", "--precise", "--height", "12"]):
        check(uids(*other).isdisjoint(base), f"{other} has UIDs of its own")
    check(uids("--zone", "3", "--precise").isdisjoint(
        uids("--zone", "3", "--precise", "--height", "12")), "the height of eye is in the UID")
    check_khal()
    env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    before = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    done = subprocess.run([ORTIVO, "year", "--date", "31.12.2009", *MOSCOW, "--format", "ics"],
                          capture_output=True, env=env, timeout=60)
    stamps = set(re.findall(rb"DTSTAMP:(\d{8}T\d{6}Z)", done.stdout))
    after = datetime.datetime.now(datetime.timezone.utc)
    stamp = datetime.datetime.strptime(stamps.pop().decode(), "%Y%m%dT%H%M%SZ").replace(
        tzinfo=datetime.timezone.utc) if len(stamps) == 1 else None
    check(stamp is not None and before <= stamp <= after, f"DTSTAMP is the time of the run: {stamp}")


for test in (check_no_qt, check_json_refusal, check_locales, check_csv_rules, check_refusals, check_usage, check_file_names, check_today, check_forms,
             check_ranges, check_places, check_time_zones, check_date_line, check_days_of_times, check_spreadsheet, check_calendar):
    test()
sys.exit(1 if failures else 0)
