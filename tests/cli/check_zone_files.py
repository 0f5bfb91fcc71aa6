#!/usr/bin/env python3
"""The zone files of `ortivo day --tz` as users meet them: a folder named by TZDIR, a named pipe in
the folder, a damaged file, an offset beyond any real zone, a file of tzdata's first version.

    check_zone_files.py PATH_TO_ORTIVO
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

ORTIVO = sys.argv[1]
DAY = ["day", "--date", "15.12.2009", "--lat", "55:45N", "--lon", "37:37E", "--json"]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(*arguments, tzdir=None):
    env = dict(os.environ, LANG="C.UTF-8")
    env.pop("TZDIR", None)
    if tzdir is not None:
        env["TZDIR"] = tzdir
    try:
        done = subprocess.run([ORTIVO, *arguments], capture_output=True, env=env, timeout=10)
    except subprocess.TimeoutExpired:
        return None, b"", "(still running after 10 s)"
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def version_one(offset, summer_offset):
    """A TZif file of version 1: one switch to summer time at 2009-03-29T00:00Z and back at
    2009-10-25T00:00Z."""
    times = [1238284800, 1256428800]
    header = b"TZif" + b"\0" * 16 + struct.pack(">6l", 0, 0, 0, len(times), 2, 8)
    data = struct.pack(">2l", *times) + bytes([1, 0])
    data += struct.pack(">lBB", offset, 0, 0) + struct.pack(">lBB", summer_offset, 1, 4)
    return header + data + b"STD\0DST\0"


with tempfile.TemporaryDirectory() as folder:
    zones = os.path.join(folder, "zones")
    os.makedirs(os.path.join(zones, "Test"))
    shutil.copy("/usr/share/zoneinfo/Europe/Moscow", os.path.join(zones, "Test", "Moscow"))
    moscow = run(*DAY, "--tz", "Europe/Moscow")
    check(moscow[0] == 0, f"Europe/Moscow from the system's folder: {moscow}")

    # TZDIR names the folder: a zone only it holds is found, and the system's are not looked at.
    status, out, err = run(*DAY, "--tz", "Test/Moscow", tzdir=zones)
    check(status == 0 and out.replace(b"Test/Moscow", b"Europe/Moscow") == moscow[1],
          f"TZDIR's zone is the system's same file: {status} {err!r}")
    status, out, err = run(*DAY, "--tz", "Europe/Moscow", tzdir=zones)
    check(status == 2 and "нет такого часового пояса в tzdata: Europe/Moscow" in err,
          f"a zone TZDIR lacks is unknown: {status} {err!r}")
    status, out, err = run(*DAY, "--tz", "Test/Moscow", tzdir=os.path.join(folder, "none"))
    check(status == 2 and "нет папки часовых поясов tzdata" in err,
          f"a TZDIR that names no folder says so: {status} {err!r}")

    # A named pipe with no writer would hold a reader forever.
    os.mkfifo(os.path.join(zones, "Test", "Pipe"))
    status, out, err = run(*DAY, "--tz", "Test/Pipe", tzdir=zones)
    check(status == 2 and "нет такого часового пояса в tzdata: Test/Pipe" in err,
          f"a named pipe is no zone, and nothing waits for it: {status} {err!r}")

    # A file that is there but is no zone is said to be damaged.
    with open("/usr/share/zoneinfo/Europe/Moscow", "rb") as real:
        whole = real.read()
    damaged = {"Cut": whole[: len(whole) // 2], "Garbage": b"not a zone at all\n" * 20,
               "Huge": version_one(2**31 - 1, 2**31 - 1), "Beyond": version_one(-27 * 3600, 0)}
    for name, content in damaged.items():
        with open(os.path.join(zones, "Test", name), "wb") as file:
            file.write(content)
        status, out, err = run(*DAY, "--tz", "Test/" + name, tzdir=zones)
        path = os.path.join(zones, "Test", name)
        check(status == 2 and f"файл часового пояса Test/{name} поврежден: {path}" in err,
              f"{name}: a damaged file is said to be damaged: {status} {out[:80]!r} {err!r}")

    # A file of version 1 (32-bit times, no rule) is read.
    with open(os.path.join(zones, "Test", "One"), "wb") as file:
        file.write(version_one(10800, 14400))
    for date, offset in (("15.12.2009", 3), ("15.6.2009", 4)):
        status, out, err = run("day", "--date", date, "--lat", "55:45N", "--lon", "37:37E",
                               "--tz", "Test/One", "--json", tzdir=zones)
        check(status == 0 and f'"clockOffset":{offset},'.encode() in out,
              f"a version 1 file gives +{offset} on {date}: {status} {out[:200]!r} {err!r}")

sys.exit(1 if failures else 0)
