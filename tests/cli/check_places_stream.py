#!/usr/bin/env python3
"""The standard input of --places as a shell gives it: closed, a folder, endless bytes without a
line feed, and a stream far larger than memory should hold. Each ends in a message and a status,
never an abort, and the program's memory stays the same whatever the size of the stream.

    check_places_stream.py PATH_TO_ORTIVO
"""
import os
import subprocess
import sys
import tempfile
import threading

ORTIVO = os.path.abspath(sys.argv[1])
DAY = [ORTIVO, "day", "--date", "15.12.2009", "--places", "-"]
PLACE = "Москва;55:45N;37:37E;3\n".encode()
failures = []
# Under AddressSanitizer each thread's fake stacks (of its stack-use-after-return check) fill as the
# work goes on, up to their size: the sanitizer's memory, not the program's, so the measure of memory
# runs without that one check.
MEASURED_ENV = dict(os.environ)
if "ASAN_OPTIONS" in MEASURED_ENV:
    MEASURED_ENV["ASAN_OPTIONS"] += ":detect_stack_use_after_return=0"


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(arguments, stdin, preexec=None):
    done = subprocess.run(arguments, stdin=stdin, capture_output=True, timeout=120,
                          preexec_fn=preexec)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def check_closed_and_folder():
    status, out, err = run(DAY, None, preexec=lambda: os.close(0))
    check(status in (1, 2) and "--places «-»" in err and out == b"",
          f"a closed standard input: {status} {err!r}")
    folder = os.open(tempfile.gettempdir(), os.O_RDONLY | os.O_DIRECTORY)
    try:
        status, out, err = run(DAY, folder)
        check(status in (1, 2) and "--places «-»" in err and out == b"",
              f"a folder as the standard input: {status} {err!r}")
        status, _, err = run([ORTIVO, "year", "--format", "csv", "--date", "30.12.2009",
                              "--places", "-"], folder)
        check(status in (1, 2) and "--places «-»" in err, f"the same for the table: {err!r}")
    finally:
        os.close(folder)


def feed(process, chunk, total):
    """Writes total bytes of chunks into the process's input, as long as it reads."""
    try:
        written = 0
        while written < total:
            process.stdin.write(chunk)
            written += len(chunk)
        process.stdin.close()
    except (BrokenPipeError, ValueError):
        pass


def peak_of(arguments, chunk, total):
    """Status, standard error and peak resident memory (KiB) of a run fed total bytes."""
    process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, env=MEASURED_ENV)
    writer = threading.Thread(target=feed, args=(process, chunk, total))
    writer.start()
    err = process.stderr.read()
    _, wait_status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(wait_status)
    writer.join()
    return process.returncode, err.decode("utf-8", "replace"), usage.ru_maxrss


def check_endless_line():
    status, err, _ = peak_of(DAY, b"\0" * 65536, 256 << 20)
    check(status == 1 and "строка 1: длиннее 4096 байт" in err,
          f"bytes without a line feed end at the line's limit: {status} {err!r}")


def check_flat_memory():
    # Comment lines with a place now and then: read, skipped, nothing held.
    block = (b"#" + b"x" * 200 + b"\n") * 5000 + PLACE
    small = peak_of(DAY, block, 8 << 20)
    large = peak_of(DAY, block, 256 << 20)
    check(small[0] == 0 and large[0] == 0, f"the streams are read: {small[:2]} {large[:2]}")
    check(large[2] < small[2] + 32 * 1024,
          f"memory stays flat: {small[2]} KiB for 8 MiB, {large[2]} KiB for 256 MiB")


for test in (check_closed_and_folder, check_endless_line, check_flat_memory):
    test()
sys.exit(1 if failures else 0)
