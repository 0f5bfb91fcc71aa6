#!/usr/bin/env python3
"""`ortivo sun` run as a navigator runs it: the Sun's lines in the C and the Russian locale, the
compass error's sign on a table of compass readings, the deviation, the moment of rising on the
visible horizon, a watch's table read back by the csv module, the JSON read back by the json module,
and every refusal with its status (1 for an answer refused, 2 for a malformed command).

    check_sun.py PATH_TO_ORTIVO
"""
import csv
import io
import json
import os
import re
import subprocess
import sys
import time

ORTIVO = sys.argv[1]
MOSCOW = ["--lat", "55:45N", "--lon", "37:37E", "--zone", "3"]
DECEMBER = ["--date", "15.12.2009", *MOSCOW]
SUN_KEYS = {"aboveVisibleHorizon", "apparentAltitude", "bearing", "compass", "declination", "deltaT",
            "equationOfTime", "event", "greenwichHourAngle", "input", "localHourAngle", "moment",
            "semicircular", "semicircularFromPole", "semiDiameter", "trueAltitude", "visibleHorizon"}
CAPE_TOWN = ["--lat", "33:55S", "--lon", "18:25E", "--zone", "2"]
ANGLE = r"-?\d+°\d\d[.,]\d′"
failures = []


def run(*arguments, locale="C.UTF-8"):
    env = dict(os.environ, LC_ALL=locale, QT_QPA_PLATFORM="")
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    done = subprocess.run([ORTIVO, "sun", *arguments], capture_output=True, env=env, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def sun_json(*arguments):
    status, out, err = run(*arguments, "--json")
    check(status == 0 and err == "", f"json {arguments}: {status} {err!r}")
    return json.loads(out) if status == 0 else {}


def check_lines():
    for locale, separator in (("C.UTF-8", "."), ("ru_RU.UTF-8", ",")):
        status, out, err = run(*DECEMBER, "--time", "09:30", locale=locale)
        check(status == 0 and err == "", f"sun ({locale}): {status} {err!r}")
        lines = out.splitlines()
        patterns = [
            r"Время: 15\.12\.2009 09:30:00 \(UTC\+3\), всемирное 15\.12\.2009 06:30:00",
            rf"Истинный пеленг Солнца: 1\d\d\{separator}\d° \(N 1\d\d\{separator}\d° E\)",
            rf"Видимая высота: {ANGLE}", rf"Истинная высота: {ANGLE}", rf"Склонение: 23°\d\d\{separator}\d′ S",
            rf"Гринвичский часовой угол: {ANGLE}", rf"Местный часовой угол: {ANGLE}",
            r"Уравнение времени: \+4 мин \d\d с", rf"Полудиаметр: 16\{separator}\d′"]
        check(len(lines) == len(patterns), f"{len(lines)} lines ({locale})")
        for line, pattern in zip(lines, patterns):
            check(re.fullmatch(pattern, line) is not None, f"line {line!r} ({locale})")
            check(separator in line or not re.search(r"\d[.,]\d", line), f"separator {line!r}")


def check_compass_sign():
    bearing = sun_json(*DECEMBER, "--time", "09:30")["bearing"]
    # (compass read, ΔK text): a compass reading low has an easterly error.
    for compass, expected in ((bearing - 1.4, "+1,4° (E)"), (bearing + 2.0, "-2,0° (W)"),
                              (bearing, "0,0°")):
        shown = round(compass, 1)
        status, out, err = run(*DECEMBER, "--time", "09:30", "--compass", f"{shown:.1f}",
                               "--separator", ",")
        line = [x for x in out.splitlines() if x.startswith("Поправка компаса")]
        error = round(bearing - shown, 1)
        text = "0,0°" if error == 0 else f"{error:+.1f}° ({'E' if error > 0 else 'W'})".replace(".", ",")
        check(status == 0 and line == [f"Поправка компаса ΔK = {text}"], f"{shown}: {line} {err!r}")
        check(text == expected or abs(error - float(expected[:4].replace(",", "."))) <= 0.1 + 1e-9,
              f"{shown}: {text} against {expected}")
    data = sun_json(*DECEMBER, "--time", "09:30", "--compass", "130", "--variation", "7,5W")
    compass = data["compass"]
    check(compass["bearing"] == 130 and compass["variation"] == -7.5, f"compass {compass}")
    check(abs(compass["error"] - round(bearing - 130, 1)) < 1e-9, f"error {compass}")
    check(abs(compass["deviation"] - round(compass["error"] + 7.5, 1)) <= 0.1, f"deviation {compass}")
    _, out, _ = run(*DECEMBER, "--time", "09:30", "--compass", "130", "--variation", "7,5W")
    check("Магнитное склонение d = -7.5° (W)" in out and "Девиация δ = +" in out, out)


def check_at_rising():
    data = sun_json(*DECEMBER, "--at", "rising", "--height", "12")
    check(data["event"] == "rising", f"event {data.get('event')}")
    check(abs(data["trueAltitude"] - data["visibleHorizon"]) < 0.001, "the centre on the horizon")
    # One refraction: the apparent altitude, refracted as the line prints it, is minus the dip.
    dip = 1.76 * 12 ** 0.5 / 60
    check(abs(data["apparentAltitude"] + dip) < 0.0002, f"the dip of 12 m: {data['apparentAltitude']}")
    check(data["aboveVisibleHorizon"] is None, "no sextant altitudes with --at")
    _, out, _ = run(*DECEMBER, "--at", "rising", "--height", "12", "--separator", ",")
    check("Видимая высота: -0°06,1′" in out.splitlines(), f"on the horizon of 12 m: {out}")
    # The upper limb's rising of `day --precise` comes first, the centre's a few minutes later.
    day = subprocess.run([ORTIVO, "day", *DECEMBER, "--precise", "--height", "12", "--json"],
                         capture_output=True, text=True).stdout
    rise = json.loads(day)["precise"]["rise"]
    limb = rise["hour"] * 3600 + rise["minute"] * 60 + rise["second"]
    h, m, s = (int(x) for x in data["moment"]["clock"][11:19].split(":"))
    check(60 < h * 3600 + m * 60 + s - limb < 600, f"centre {data['moment']} after limb {rise}")
    status, out, _ = run(*DECEMBER, "--at", "rising", "--compass", "131.8", "--separator", ",")
    check(status == 0 and out.startswith("Восход: центр Солнца на видимом горизонте в 08:5"), out)
    setting = sun_json(*DECEMBER, "--at", "setting")
    check(setting["event"] == "setting" and setting["bearing"] > 180, f"setting {setting}")


def check_sextant_altitudes():
    # Without --at the height of eye gives the altitudes above the visible horizon, as a sextant
    # reads them: the apparent altitude plus the dip, for the centre and each limb.
    for height in ("0", "12", "30"):
        data = sun_json(*DECEMBER, "--time", "10:00", "--height", height)
        above = data["aboveVisibleHorizon"]
        dip = 1.76 * float(height) ** 0.5 / 60
        check(abs(above["centre"] - data["apparentAltitude"] - dip) < 0.0002, f"{height} m: {above}")
        semi = data["semiDiameter"] / 60
        # Each limb a semi-diameter (shown to 0.1′) from the centre, less the refraction's change
        # over it.
        for apart in (above["upperLimb"] - above["centre"], above["centre"] - above["lowerLimb"]):
            check(-0.001 < semi - apart < 0.01, f"limbs {height} m: {above}")
    status, out, _ = run(*DECEMBER, "--time", "10:00", "--height", "12", "--separator", ",")
    line = [x for x in out.splitlines() if x.startswith("Над видимым горизонтом")]
    check(status == 0 and len(line) == 1 and re.fullmatch(
        rf"Над видимым горизонтом \(высота глаза 12 м\): центр {ANGLE}, нижний край {ANGLE}, "
        rf"верхний край {ANGLE}", line[0]) is not None, f"sextant line {line}")
    check(sun_json(*DECEMBER, "--time", "10:00")["aboveVisibleHorizon"] is None, "none without --height")
    # The air changes the refraction and says so; the standard air changes nothing.
    status, out, _ = run(*DECEMBER, "--time", "10:00", "--temperature", "-25", "--pressure", "1030")
    check("Воздух: -25 °C, 1030 гПа, рефракция × 1.164" in out.splitlines(), f"air {out}")
    _, standard, _ = run(*DECEMBER, "--time", "10:00", "--temperature", "10", "--pressure", "1010")
    _, plain, _ = run(*DECEMBER, "--time", "10:00")
    check(standard.splitlines()[:3] == plain.splitlines()[:3], "the standard air")


def check_utc_and_half_circle():
    # A chronometer's UTC moment needs no zone; a zone given beside it is not checked.
    moment = ["--date", "15.12.2009", "--time", "06:30", "--lat", "55:45N", "--lon", "37:37E"]
    answers = []
    for zone in ([], ["--zone", "3"], ["--zone", "-5"], ["--zone", "11"], ["--summer"]):
        status, out, err = run(*moment, "--utc", *zone)
        check(status == 0 and out.startswith("Время: 15.12.2009 06:30:00 (UTC), всемирное "
                                              "15.12.2009 06:30:00"), f"utc {zone}: {status} {err!r}")
        answers.append(out)
    check(len(set(answers)) == 1, "one answer in UTC whatever the zone")
    status, _, err = run(*moment)
    check(status == 2 and "--zone" in err, f"no zone without --utc: {err!r}")
    # The bearing's half circle: from the north, or from the elevated pole.
    for place, time_, pole in ((CAPE_TOWN, "08:00", r"S \d+,\d° E"), (CAPE_TOWN, "16:00", r"S \d+,\d° W"),
                                (MOSCOW, "10:00", r"N \d+,\d° E")):
        arguments = ["--date", "21.6.2009", *place, "--time", time_, "--separator", ","]
        _, north, _ = run(*arguments)
        _, counted, _ = run(*arguments, "--half-circle", "pole")
        bearing = re.search(r"Истинный пеленг Солнца: (\d+),(\d)° \((.*)\)", counted)
        check(bearing is not None and re.fullmatch(pole, bearing.group(3)) is not None, f"{counted}")
        check(north.splitlines()[2:] == counted.splitlines()[2:], "only the bearing's line differs")
        data = sun_json(*arguments[:-2], "--time", time_)
        check(data["semicircularFromPole"].replace(".", ",") == bearing.group(3), f"{data}")
        if place is CAPE_TOWN:
            degrees = float(bearing.group(1) + "." + bearing.group(2))
            shown = float(re.search(r"S (\d+,\d)", bearing.group(3)).group(1).replace(",", "."))
            check(abs(shown - abs(180 - degrees)) < 1e-9, f"from the south {degrees} {shown}")


def check_watch():
    status, out, err = run(*DECEMBER, "--from", "20:00", "--to", "00:30", "--step", "30m")
    check(status == 0 and err == "", f"watch {status} {err!r}")
    rows = list(csv.reader(io.StringIO(out)))
    check(rows[0] == ["clock", "utc", "bearing", "apparent_altitude", "true_altitude", "declination",
                      "greenwich_hour_angle", "local_hour_angle", "equation_of_time",
                      "semidiameter"], f"header {rows[0]}")
    check(len(rows) == 1 + 10, f"{len(rows)} rows")
    check(rows[1][0] == "2009-12-15T20:00:00+03:00" and rows[-1][0] == "2009-12-16T00:30:00+03:00"
          and rows[-1][1] == "2009-12-15T21:30:00Z", f"ends {rows[1][:2]} {rows[-1][:2]}")
    check(out.endswith("\r\n") and all(r[3] == "" for r in rows[1:]), "night: no apparent altitude")
    # A row is the moment's own answer.
    single = sun_json(*DECEMBER, "--time", "22:30")
    row = dict(zip(rows[0], rows[6]))
    check(float(row["bearing"]) == single["bearing"] and float(row["true_altitude"]) ==
          single["trueAltitude"], f"row {row} against {single}")
    status, out, _ = run(*DECEMBER, "--from", "15.12.2009 8:00", "--to", "15.12.2009 9:00",
                         "--separator", ",")
    rows = list(csv.reader(io.StringIO(out), delimiter=";"))
    check(status == 0 and len(rows) == 8 and "," in rows[1][2], f"semicolons {rows[:2]}")
    status, out, _ = run(*DECEMBER, "--from", "08:00", "--to", "08:20", "--json", "--step", "10m")
    check(status == 0 and [set(json.loads(x)) for x in out.splitlines()] == [SUN_KEYS] * 3, "JSON Lines")
    # A table at a minute's step, the unit in Russian letters: each row the single moment's JSON.
    status, out, _ = run(*DECEMBER, "--from", "06:00", "--to", "18:00", "--json", "--step", "1мин")
    lines = out.splitlines()
    check(status == 0 and len(lines) == 721, f"a minute's step: {status} {len(lines)} rows")
    for minute in range(0, len(lines), 67):
        clock = f"{6 + minute // 60:02d}:{minute % 60:02d}"
        _, single, _ = run(*DECEMBER, "--time", clock, "--json")
        check(single == lines[minute] + "\n", f"row {clock}: {lines[minute]} against {single}")
    # tzdata's clock through the night of the spring switch: the rows stay a step apart in UTC.
    status, out, _ = run("--date", "28.3.2009", "--lat", "55:45N", "--lon", "37:37E", "--tz",
                         "Europe/Moscow", "--from", "23:00", "--to", "04:00", "--step", "1h")
    rows = list(csv.reader(io.StringIO(out)))
    check(status == 0 and [r[0][11:] for r in rows[1:]] ==
          ["23:00:00+03:00", "00:00:00+03:00", "01:00:00+03:00", "03:00:00+04:00",
           "04:00:00+04:00"], f"switch {[r[0] for r in rows[1:]]}")


def check_json_and_now():
    data = sun_json(*DECEMBER, "--time", "09:30:15")
    check(set(data) == SUN_KEYS, f"keys {sorted(data)}")
    check(data["moment"] == {"clock": "2009-12-15T09:30:15+03:00", "utc": "2009-12-15T06:30:15Z"},
          f"moment {data['moment']}")
    check(data["input"] == {"clockOffset": 3, "height": 0, "latitude": 55.75,
                            "longitude": 37.6166666666667, "pressure": 1010, "temperature": 10,
                            "timeZone": None}, f"{data['input']}")
    check(data["semicircular"].startswith("N ") and data["semicircular"].endswith("° E"), "semicircle")
    before = time.time()
    now = sun_json(*MOSCOW)
    utc = time.mktime(time.strptime(now["moment"]["utc"], "%Y-%m-%dT%H:%M:%SZ")) - time.timezone
    check(before - 2 <= utc <= time.time() + 1, f"now {now['moment']}")
    check(now["moment"]["clock"].endswith("+03:00"), f"now on the zone's clock {now['moment']}")


def check_refusals():
    for arguments, status_wanted, message in (
            ([*DECEMBER, "--time", "24:00"], 1, "Такого времени нет"),
            ([*DECEMBER, "--time", "12:61"], 1, "Такого времени нет"),
            ([*DECEMBER, "--time", "1200"], 2, "--time"),
            (["--date", "29.3.2009", "--time", "02:30", "--lat", "55:45N", "--lon", "37:37E",
              "--tz", "Europe/Moscow"], 1, "Такого времени нет"),
            (["--date", "31.2.2009", "--time", "12:00", *MOSCOW], 1, ""),
            ([*DECEMBER, "--time", "12:00", "--compass", "360.5"], 1, "от 0 до 360"),
            ([*DECEMBER, "--time", "12:00", "--compass", "-3"], 1, "от 0 до 360"),
            ([*DECEMBER, "--time", "12:00", "--compass", "восток"], 2, "--compass"),
            ([*DECEMBER, "--time", "12:00", "--compass", "100", "--variation", "200E"], 1, "180"),
            ([*DECEMBER, "--time", "12:00", "--variation", "5E"], 2, "--compass"),
            ([*DECEMBER, "--time", "12:00", "--at", "rising"], 2, "--at"),
            ([*DECEMBER, "--at", "dawn"], 2, "rising"),
            ([*DECEMBER, "--half-circle", "south"], 2, "north или pole"),
            ([*DECEMBER, "--at", "rising", "--height", "150"], 1, "формула рефракции"),
            ([*DECEMBER, "--from", "10:00"], 2, "--from"),
            ([*DECEMBER, "--step", "10m"], 2, "--step"),
            ([*DECEMBER, "--from", "10:00", "--to", "11:00", "--step", "0m"], 2, "шаг"),
            (["--date", "15.12.2009", "--lat", "78:13N", "--lon", "15:38E", "--zone", "1",
              "--at", "rising"], 1, "полярная ночь"),
            (["--date", "15.6.2009", "--lat", "78:13N", "--lon", "15:38E", "--zone", "1",
              "--at", "setting"], 1, "полярный день"),
            (["--date", "15.12.2009", "--lat", "55:45N", "--zone", "3"], 2, "--lon"),
            ([*DECEMBER, "--places", "-"], 2, "--places")):
        for locale in ("C.UTF-8", "ru_RU.UTF-8"):
            status, out, err = run(*arguments, locale=locale)
            check(status == status_wanted and out == "" and message in err and err.endswith("\n"),
                  f"{arguments} ({locale}): {status} {err!r}")
            check(status != 2 or "Справка: ortivo sun --help" in err, f"usage help {err!r}")


check_lines()
check_compass_sign()
check_at_rising()
check_sextant_altitudes()
check_utc_and_half_circle()
check_watch()
check_json_and_now()
check_refusals()
print(f"{len(failures)} failed" if failures else "all sun checks passed")
sys.exit(1 if failures else 0)
