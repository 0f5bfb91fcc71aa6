#!/usr/bin/env python3
"""`ortivo sight` run as a navigator runs it: a worked sight's lines in the C and the Russian
locale, the noon sight, a running fix of three sights from a file and from the standard input, the
JSON read back by the json module with the unit of every number named in the manual page, the
plotting sheet read back as XML, the file of sights streamed with its limits, and every refusal
with its status (1 for a sight refused, 2 for a malformed command).

    check_sight.py PATH_TO_ORTIVO PATH_TO_MANUAL_PAGE_SOURCE
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ORTIVO = sys.argv[1]
MANUAL = open(sys.argv[2], encoding="utf-8").read()
MOSCOW = ["--date", "15.12.2009", "--lat", "55:45N", "--lon", "37:37E", "--zone", "3"]
NOON_SIGHT = [*MOSCOW, "--noon", "--hs", "11:00", "--height", "12"]
MORNING_SIGHT = [*MOSCOW, "--time", "12:00", "--hs", "10:30.0", "--height", "12",
                 "--index-error", "-1.2"]
# Three sextant altitudes of the lower limb from an eye 15 m above the sea, read on a ship that
# made 60 degrees at 12 knots and stood at 40°30.0' N, 20°15.0' W at the last one (made from
# ERFA's topocentric Sun with Saemundsson's refraction, as the precise tests make theirs).
SIGHTS = ("# a running fix\n"
          "10.06.2025 08:30:00 37:51.3 lower 15\n"
          "\n"
          "10.06.2025;11:00:00;65:18,1;lower;15\n"
          "2025-06-10 14:15:00 60°09.2′ lower 15\n")
DR = ["--lat", "40:20N", "--lon", "20:40W", "--zone", "-1", "--course", "60", "--speed", "12"]
failures = []


def run(*arguments, locale="C.UTF-8", stdin=None):
    env = dict(os.environ, LC_ALL=locale, QT_QPA_PLATFORM="")
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    done = subprocess.run([ORTIVO, "sight", *arguments], capture_output=True, env=env,
                          timeout=120, input=stdin.encode("utf-8") if stdin is not None else None)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def check_worked_sight():
    for locale, point in (("C.UTF-8", "."), ("ru_RU.UTF-8", ",")):
        status, out, err = run(*MORNING_SIGHT, locale=locale)
        check(status == 0 and err == "", f"sight ({locale}): {status} {err!r}")
        lines = out.splitlines()
        expected = [
            "Счислимое место: 55°45,0′ N, 37°37,0′ E",
            "Время: 15.12.2009 12:00:00 (UTC+3), всемирное 15.12.2009 09:00:00",
            "Гринвичский часовой угол: 316°12,8′", "Склонение: 23°16,8′ S",
            "Высота по секстану Hs: 10°30,0′ (нижний край)", "Поправка индекса i: -1,2′",
            "Наклонение горизонта d: -6,1′ (высота глаза 12 м)", "Видимая высота Ha: 10°22,7′",
            "Рефракция R: -5,2′ (по Беннету 5,2′ × 1,000 при 10 °C и 1010 гПа)",
            "Полудиаметр SD: +16,2′", "Параллакс p: +0,1′ (горизонтальный 0,1′)",
            "Наблюденная высота Ho: 10°33,9′",
            "Счислимая высота Hc: 10°47,7′ (из 55°45,0′ N, 37°37,0′ E)",
            "Азимут Солнца Zn: 174,2°", "Перенос n = Ho − Hc: 13,8 мили от Солнца",
            "Определяющая точка: 55°58,7′ N, 37°34,5′ E", "Линия положения: 84,2° — 264,2°"]
        check(lines == [re.sub(r"(\d),(\d)", rf"\g<1>{point}\g<2>", line) for line in expected],
              f"worked sight ({locale}): {lines}")
    status, out, _ = run(*MORNING_SIGHT, "--separator", ",")
    check(status == 0 and "Перенос n = Ho − Hc: 13,8 мили от Солнца" in out, "--separator ,")


def check_noon():
    status, out, err = run(*NOON_SIGHT)
    check(status == 0 and err == "", f"noon: {status} {err!r}")
    check("Кульминация Солнца на долготе места: 12:24:41 (UTC+3)" in out, f"passage: {out}")
    check(re.search(r"^Широта по полуденной высоте: 55°\d\d\.\d′ N$", out, re.M), f"noon: {out}")
    data = json.loads(run(*NOON_SIGHT, "--json")[1])
    check(data["noon"]["passage"] == "2009-12-15T12:24:41+03:00", f"noon json: {data['noon']}")
    check(data["noon"]["sunBears"] == "S" and data["fix"] is None, f"noon json: {data}")
    check("intercept" not in data["sights"][0], "a noon sight has no intercept")


def check_fix():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "sights.txt")
        with open(path, "w", encoding="utf-8") as file:
            file.write(SIGHTS)
        from_file = run("--sights", path, *DR)
    from_input = run("--sights", "-", *DR, stdin=SIGHTS)
    check(from_file == from_input, "the file and the standard input give the same fix")
    check(run("--sights", "-", *DR, stdin=SIGHTS.replace("\n", "\r\n")) == from_input,
          "lines ending with CR LF")
    status, out, err = from_file
    check(status == 0 and err == "", f"fix: {status} {err!r}")
    check("Обсервованное место: 40°30.0′ N, 20°15.0′ W" in out, f"fix: {out}")
    check(out.count("Наблюдение ") == 3 and "Разброс линий: 0.0 мили" in out, f"fix: {out}")
    check("Плавание: курс 60.0°, скорость 12.0 уз" in out, "the run is said")
    data = json.loads(run("--sights", "-", *DR, "--json", stdin=SIGHTS)[1])
    fix = data["fix"]
    check(abs(fix["latitude"] - 40.5) < 0.2 / 60 and abs(fix["longitude"] + 20.25) < 0.3 / 60,
          f"json fix: {fix}")
    check(len(data["sights"]) == 3 and data["warnings"] == [], f"json: {data['warnings']}")
    for sight in data["sights"]:
        for key in ("ho", "hc", "azimuth", "intercept", "dip", "refraction", "semiDiameter",
                    "parallax", "indexCorrection"):
            check(isinstance(sight.get(key), (int, float)), f"json sight has {key}")
    # Every number's key has its unit in "units", and the manual page names every key.
    numeric = set()

    def walk(value):
        if isinstance(value, dict):
            for key, item in value.items():
                if isinstance(item, (int, float)) and not isinstance(item, bool):
                    numeric.add(key)
                walk(item)
        elif isinstance(value, list):
            for item in value:
                walk(item)
    walk({k: v for k, v in data.items() if k != "units"})
    check(numeric <= set(data["units"]), f"numbers without a unit: {numeric - set(data['units'])}")
    for key in [*data["units"], *data.keys()]:
        check(re.search(rf"\b{key}\b", MANUAL), f"the manual page names {key}")
    # Nothing in the JSON depends on the locale.
    check(run("--sights", "-", *DR, "--json", stdin=SIGHTS, locale="ru_RU.UTF-8")[1] ==
          run("--sights", "-", *DR, "--json", stdin=SIGHTS)[1], "json in ru_RU")


def check_sheet():
    status, out, err = run("--sights", "-", *DR, "--format", "svg", stdin=SIGHTS)
    check(status == 0 and err == "", f"svg: {status} {err!r}")
    root = ElementTree.fromstring(out.encode("utf-8"))
    svg = "{http://www.w3.org/2000/svg}"
    texts = [t.text for t in root.iter(svg + "text")]
    check("Обсервация" in texts and "Счислимое место" in texts, f"svg texts: {texts}")
    check({"1", "2", "3"} <= set(texts), "each line is numbered")
    check(any("миль" in (t or "") for t in texts), "the scale of miles")
    check(any(re.fullmatch(r"40°\d\d′ N", t or "") for t in texts), "the parallels' labels")
    lines = [l for l in root.iter(svg + "line") if l.get("stroke-width") == "2"
             and l.get("stroke") == "#1f4e9c"]
    check(len(lines) == 3, f"three lines of position: {len(lines)}")
    # The lines advanced to the last sight all pass through the fix, the red circle's centre: within
    # 4 px, some 0.3 mile on this sheet, the straight line's departure from the circle of equal
    # altitude 20 miles from the DR.
    fix = [c for c in root.iter(svg + "circle") if c.get("stroke") == "#c0392b"]
    check(len(fix) == 1, "one fix")
    fx, fy = float(fix[0].get("cx")), float(fix[0].get("cy"))
    for line in lines:
        x1, y1, x2, y2 = (float(line.get(k)) for k in ("x1", "y1", "x2", "y2"))
        off = abs((x2 - x1) * (y1 - fy) - (x1 - fx) * (y2 - y1)) / ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5
        check(off < 4, f"a line {off:.1f} px from the fix")
    check(run("--sights", "-", *DR, "--format", "svg", stdin=SIGHTS, locale="ru_RU.UTF-8")[1] ==
          out, "svg in ru_RU")


def check_refusals():
    cases = [
        ("no --hs", MOSCOW + ["--time", "12:00"], 2, "не указана высота --hs"),
        ("no --time", MOSCOW + ["--hs", "10:30"], 2, "не указано время наблюдения --time"),
        ("Hs no number", MOSCOW + ["--time", "12:00", "--hs", "высоко"], 2, "--hs"),
        ("a limb of none", MORNING_SIGHT + ["--limb", "middle"], 2, "ожидается lower"),
        ("an index of none", MOSCOW + ["--time", "12:00", "--hs", "10:30", "--index-error", "x"],
         2, "--index-error"),
        ("air out of the tables", MORNING_SIGHT + ["--pressure", "500"], 2, "--pressure"),
        ("course without sights", MORNING_SIGHT + ["--course", "90"], 2, "--course"),
        ("sights with --hs", ["--sights", "-", "--hs", "10:30", *DR], 2, "из файла"),
        ("json and svg", MORNING_SIGHT + ["--json", "--format", "svg"], 2, "--json или --format"),
        ("Hs over 90", MOSCOW + ["--time", "12:00", "--hs", "95"], 1, "Высота по секстану"),
        ("Hs minutes over 59", MOSCOW + ["--time", "12:00", "--hs", "10:75"], 1,
         "Высота по секстану"),
        ("the Sun below the horizon", MOSCOW + ["--time", "02:00", "--hs", "10:30"], 1,
         "Солнце в этот момент под горизонтом"),
        ("a time out of the day", MOSCOW + ["--time", "25:00", "--hs", "10:30"], 1,
         "Такого времени нет"),
        ("a time of none", MOSCOW + ["--time", "noon", "--hs", "10:30"], 2, "--time"),
    ]
    for name, arguments, expected, message in cases:
        status, out, err = run(*arguments)
        check(status == expected and message in err and out == "",
              f"{name}: {status} {err!r} {out!r}")


def check_stream():
    cases = [
        ("a line too long", "10.06.2025 08:30 37:51.3 lower " + " " * 2000 + "\n", 1,
         "строка 1: длиннее 1024 байт"),
        ("a bad limb on line 2", SIGHTS.replace("65:18,1;lower", "65:18,1;side"), 1,
         "строка 4: Край Солнца"),
        ("no sight", "# nothing\n\n", 1, "нет ни одного наблюдения"),
        ("a date of none", "31.02.2025 08:30 37:51.3 lower\n", 1, "строка 1: "),
        ("too few fields", "10.06.2025 08:30 37:51.3\n", 1, "ожидается дата время высота край"),
    ]
    for name, text, expected, message in cases:
        status, out, err = run("--sights", "-", *DR, stdin=text)
        check(status == expected and message in err and out == "", f"{name}: {status} {err!r}")
    with tempfile.TemporaryDirectory() as folder:
        status, _, err = run("--sights", folder, *DR)
        check(status == 2 and "папка" in err, f"a folder: {status} {err!r}")
        status, _, err = run("--sights", os.path.join(folder, "none"), *DR)
        check(status == 2 and "не удалось открыть" in err, f"no file: {status} {err!r}")
    # More sights than a fix takes: refused at the first one too many, read a line at a time.
    many = "".join(f"10.06.2025 08:30:{i % 60:02d} 37:51.3 lower 15\n" for i in range(1001))
    status, _, err = run("--sights", "-", *DR, stdin=many)
    check(status == 1 and "больше 1000 наблюдений" in err, f"too many: {status} {err!r}")


def check_help():
    env = dict(os.environ, LC_ALL="C.UTF-8")
    general = subprocess.run([ORTIVO, "--help"], capture_output=True, env=env).stdout.decode()
    check(re.search(r"^  sight  ", general, re.M), "the help lists sight")
    status, out, _ = run("--help")
    check(status == 0 and "--hs" in out and "--sights" in out and "--noon" in out, "sight --help")


check_worked_sight()
check_noon()
check_fix()
check_sheet()
check_refusals()
check_stream()
check_help()
if failures:
    print(f"{len(failures)} failures")
    sys.exit(1)
print("ok")
