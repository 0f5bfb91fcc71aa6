#!/usr/bin/env python3
"""The files of `ortivo year` as users meet them: two programs writing one page, a file-size limit,
runs killed half-way, links and pipes, a memory limit, many first runs at once, a device, no
temporary folder, no HOME. The page lands whole under a lock, the old pages and the new one in a
file put in the old one's place; the other formats replace their file whole or keep the old one.

    check_report_files.py PATH_TO_ORTIVO
"""
import fcntl
import os
import pwd
import random
import resource
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ORTIVO = sys.argv[1]
YEAR = ["year", "--date", "1.1.2009", "--lat", "55:45N", "--lon", "37:37E", "--zone", "3",
        "--separator", ","]
ROW_END = b"</td></tr>\r\n"
FOOT_END = b"</font></h3></body></html>\r\n"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def environment(**changes):
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env["QT_QPA_PLATFORM"] = ""
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def run(*arguments, file_size_limit=None, memory_limit=None, user=None, program=None, timeout=60,
        **changes):
    def in_child():
        if file_size_limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))
        if memory_limit is not None:
            resource.setrlimit(resource.RLIMIT_AS, (memory_limit, memory_limit))
        if user is not None:
            os.setgid(user.pw_gid)
            os.setgroups([])
            os.setuid(user.pw_uid)
    done = subprocess.run([program or ORTIVO, *arguments], capture_output=True, env=environment(**changes),
                          preexec_fn=in_child, timeout=timeout)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def the_page():
    status, page, err = run(*YEAR, "-o", "-")
    assert status == 0 and page.endswith(FOOT_END), err
    return page


def check_two_writers(page, folder):
    path = os.path.join(folder, "two.html")
    writers = [subprocess.Popen([ORTIVO, *YEAR, "-o", path], env=environment(),
                                stderr=subprocess.PIPE) for _ in range(8)]
    statuses = [writer.wait(timeout=60) for writer in writers]
    check(statuses == [0] * 8, f"eight writers of one page all succeed: {statuses}")
    with open(path, "rb") as written:
        check(written.read() == page * 8, "eight whole pages, one after the other, none mixed")


def check_a_held_lock(page, folder):
    path = os.path.join(folder, "held.html")
    with open(path, "ab") as holder:
        holder.write(b"another program's page\r\n")
        holder.flush()
        fcntl.flock(holder, fcntl.LOCK_EX)
        status, out, err = run(*YEAR, "-o", path)
        check(status == 3 and err == f"Полундра!\nНе удалось открыть файл отчета: {path} "
                                     "(Ресурс временно недоступен)\n",
              f"a lock held too long is a failure: {status} {err!r}")
        with open(path, "rb") as written:
            check(written.read() == b"another program's page\r\n", "the held file is untouched")
        # Given up within the wait, the lock passes to the waiting writer.
        release = threading.Timer(1.0, lambda: fcntl.flock(holder, fcntl.LOCK_UN))
        release.start()
        status, out, err = run(*YEAR, "-o", path)
        release.join()
        check(status == 0, f"a writer waits for the lock: {status} {err!r}")
    with open(path, "rb") as written:
        check(written.read() == b"another program's page\r\n" + page, "its page follows whole")


def check_file_size_limit(page, folder):
    # A page that does not fit is no part of the file: the old pages stay as they were, and a file
    # made for the page goes again (a full home leaves no empty file).
    path = os.path.join(folder, "limited.html")
    limit = 20000
    status, out, err = run(*YEAR, "-o", path, file_size_limit=limit)
    check(status == 3 and err == f"Полундра!\nНе удалось записать отчет в файл: {path} "
                                 "(Файл слишком велик)\n",
          f"a size limit is a write failure with the message: {status} {err!r}")
    check(not os.path.exists(path), "a new file that got no page is removed")
    with open(path, "wb") as old:
        old.write(page)
    status, out, err = run(*YEAR, "-o", path, file_size_limit=len(page) + limit)
    check(status == 3, f"the second page does not fit: {status} {err!r}")
    with open(path, "rb") as written:
        check(written.read() == page, "the file holds its first page, and nothing of the second")

    table = os.path.join(folder, "kept.csv")
    with open(table, "wb") as old:
        old.write(b"the good old table\r\n")
    status, out, err = run(*YEAR, "--format", "csv", "-o", table, file_size_limit=2000)
    check(status == 3 and err == f"Не удалось записать файл: {table} (Файл слишком велик)\n",
          f"a table beyond the limit fails and says why: {status} {err!r}")
    with open(table, "rb") as kept:
        check(kept.read() == b"the good old table\r\n", "the old table is kept whole")
    check(sorted(os.listdir(folder)) == ["kept.csv", "limited.html"],
          f"no temporary file is left: {sorted(os.listdir(folder))}")


def check_write_reasons(folder):
    # A table or a page that cannot be written says why, in the system's words; the page makes
    # one missing level of folders itself.
    plain = os.path.join(folder, "plain")
    with open(plain, "wb") as file:
        file.write(b"a file where a folder should be")
    for target, reason in ((os.path.join(folder, "missing", "t.csv"), "Нет такого файла или каталога"),
                           (os.path.join(plain, "t.csv"), "Это не каталог"),
                           (folder, "Это каталог")):
        status, _, err = run(*YEAR, "--format", "csv", "-o", target)
        check(status == 3 and err == f"Не удалось записать файл: {target} ({reason})\n",
              f"{target}: {status} {err!r}")
    deeper = os.path.join(folder, "missing", "deeper")
    for target, message in (
            (os.path.join(deeper, "p.html"),
             f"Не удалось создать папку для отчета: {deeper}/ (Нет такого файла или каталога)"),
            (os.path.join(plain, "p.html"),
             f"Не удалось создать папку для отчета: {plain}/ (Это не каталог)"),
            (folder, f"Не удалось открыть файл отчета: {folder} (Это каталог)")):
        status, _, err = run(*YEAR, "-o", target)
        check(status == 3 and err == f"Полундра!\n{message}\n", f"{target}: {status} {err!r}")


def check_killed_runs(page, folder):
    # Runs killed at moments spread over a run's life, each followed by a whole run: the file holds
    # whole pages only, whatever a kill cut short (the next writer takes a cut page back).
    path = os.path.join(folder, "killed.html")
    moments = random.Random(26)
    for _ in range(60):
        writer = subprocess.Popen([ORTIVO, *YEAR, "-o", path], env=environment(),
                                  stderr=subprocess.DEVNULL)
        time.sleep(moments.uniform(0.0005, 0.006))
        writer.kill()
        writer.wait()
        status, out, err = run(*YEAR, "-o", path)
        check(status == 0, f"the run after a killed one: {status} {err!r}")
    with open(path, "rb") as written:
        pages = written.read()
    check(len(pages) % len(page) == 0 and pages == page * (len(pages) // len(page)),
          f"after killed runs only whole pages: {len(pages)} bytes, {len(pages) / len(page):.2f} pages")
    check(os.listdir(folder) == ["killed.html"],
          f"the last run removed what the killed ones left: {sorted(os.listdir(folder))}")


def check_links_and_pipes(page, folder):
    # A link to nothing (a drive not mounted) and a circle of links fail at once, for the page and
    # the table alike; a link to a page gets the page in its target, and stays a link.
    os.symlink("gone/ortivo.html", os.path.join(folder, "dangling.html"))
    os.symlink("loop.html", os.path.join(folder, "circle.html"))
    os.symlink("circle.html", os.path.join(folder, "loop.html"))
    for name, reason in (("dangling.html", "Нет такого файла или каталога"),
                         ("circle.html", "Слишком много уровней символических ссылок")):
        path = os.path.join(folder, name)
        for extra in ([], ["--format", "csv"]):
            status, out, err = run(*YEAR, *extra, "-o", path, timeout=10)
            expected = ("Не удалось записать файл" if extra else
                        f"Полундра!\nНе удалось открыть файл отчета: {path} ({reason})\n")
            check(status == 3 and (expected in err if extra else err == expected),
                  f"{name} {extra}: the write fails at once: {status} {err!r}")
    with open(os.path.join(folder, "real.html"), "wb") as real:
        real.write(page)
    os.symlink("real.html", os.path.join(folder, "link.html"))
    status, out, err = run(*YEAR, "-o", os.path.join(folder, "link.html"))
    with open(os.path.join(folder, "real.html"), "rb") as real:
        check(status == 0 and real.read() == page * 2 and
              os.path.islink(os.path.join(folder, "link.html")),
              f"a link's page goes to its target: {status} {err!r}")
    os.mkfifo(os.path.join(folder, ".real.html.pending"))
    status, out, err = run(*YEAR, "-o", os.path.join(folder, "real.html"), timeout=10)
    check(status == 0, f"a pipe at a name the old writer used holds nothing: {status} {err!r}")


def check_memory_limit(page, folder):
    # Under a limit of the address space the calendar of many places is written whole or, where
    # memory runs out, the old file stays, with a message and status 3: never an abort.
    status, out, err = run("--version", memory_limit=64 << 20)
    if status != 0:
        # A sanitizer's build reserves more address space than any limit here.
        print(f"SKIP: the program does not start under a limit of 64 MB: {status} {err[:200]!r}")
        return
    places = os.path.join(folder, "places.txt")
    with open(places, "w") as lines:
        for i in range(200):
            lines.write(f"P{i};{i % 60}:00N;{i % 90}:00E;{round((i % 90) / 15)}\n")
    table = os.path.join(folder, "year.ics")
    statuses = set()
    for megabytes in range(9, 25):
        with open(table, "wb") as old:
            old.write(b"the old calendar")
        status, out, err = run("year", "--format", "ics", "--date", "1.1.2009", "--places", places,
                               "-o", table, memory_limit=megabytes << 20)
        if status == 127 and "loading shared libraries" in err:
            continue  # too little for the program to start at all
        statuses.add(status)
        with open(table, "rb") as left:
            kept = left.read()
        check(status in (0, 3), f"{megabytes} MB: no abort: {status} {err!r}")
        check(status != 3 or (err == "ortivo: не хватает памяти\n" and kept == b"the old calendar"),
              f"{megabytes} MB: out of memory, the old file kept: {err!r} {kept[:40]!r}")
        check(sorted(os.listdir(folder)) == ["places.txt", "year.ics"],
              f"{megabytes} MB: no temporary file is left: {sorted(os.listdir(folder))}")
    check(0 in statuses, f"the calendar is written under some limit: {statuses}")


def check_a_device(page):
    status, out, err = run(*YEAR, "-o", "/dev/null")
    check((status, out, err) == (0, b"", ""), f"a device takes the page in place: {status} {err!r}")
    status, out, err = run(*YEAR, "-o", "/dev/full")
    check(status == 3 and err == "Полундра!\nНе удалось записать отчет в файл: /dev/full "
                                 "(На устройстве не осталось свободного места)\n",
          f"a device that takes nothing is a write failure: {status} {err!r}")


def check_many_first_runs(page):
    # Many first runs at once: each finds no folder and makes it; one made by another run meanwhile
    # is no failure.
    runs = 200
    with tempfile.TemporaryDirectory() as home:
        writers = [subprocess.Popen([ORTIVO, *YEAR], env=environment(HOME=home),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                   for _ in range(runs)]
        failed = [writer.stderr.read().decode() for writer in writers if writer.wait(timeout=120)]
        check(failed == [], f"{len(failed)} of {runs} first runs failed: {failed[:1]}")
        with open(os.path.join(home, "Ortivo", "ortivo55,75.html"), "rb") as written:
            check(written.read() == page * (runs - len(failed)), "every run's page is whole")


def check_no_temporary_folder(page):
    stray = "/page.html"
    was_there = os.path.exists(stray)
    status, out, err = run(*YEAR, "-o", "-", TMPDIR="/proc")
    check(status == 0 and out == page, f"the page on the standard output needs no folder: {status}")
    check(was_there or not os.path.exists(stray), "nothing is written into /")


def check_default_folder(page):
    with tempfile.TemporaryDirectory() as home:
        status, out, err = run(*YEAR, HOME=home)
        path = os.path.join(home, "Ortivo", "ortivo55,75.html")
        check(status == 0 and err == f"Отчет записан в файл: {path}\n",
              f"the default folder is named: {status} {err!r}")
    # Without HOME, the home of the password database; as root the test takes a user whose home
    # does not exist, so that nothing is written.
    if os.getuid() != 0:
        return
    nobody = pwd.getpwnam("nobody")
    # The checkout may sit where only its owner can enter (a home of mode 0700): the user runs a
    # copy of the program from a folder of its own that everyone can enter.
    with tempfile.TemporaryDirectory(dir="/tmp") as reachable:
        os.chmod(reachable, 0o755)
        program = os.path.join(reachable, "ortivo")
        shutil.copy2(ORTIVO, program)
        os.chmod(program, 0o755)
        try:
            status, out, err = run("--version", user=nobody, program=program)
        except PermissionError as error:
            print(f"SKIP: {nobody.pw_name} cannot run a program from {reachable}: {error}")
            return
        check(status == 0, f"{nobody.pw_name} runs the program's copy: {status} {err!r}")
        status, out, err = run(*YEAR, user=nobody, program=program, HOME=None)
    folder = os.path.join(nobody.pw_dir, "Ortivo") + "/"
    check(status == 3 and err == f"Полундра!\nНе удалось создать папку для отчета: {folder} "
                                 "(Нет такого файла или каталога)\n",
          f"without HOME the password database's home: {status} {err!r}")


page = the_page()
for check_files in (check_two_writers, check_a_held_lock, check_file_size_limit, check_killed_runs,
                    check_links_and_pipes, check_memory_limit):
    with tempfile.TemporaryDirectory() as folder:
        check_files(page, folder)
with tempfile.TemporaryDirectory() as folder:
    check_write_reasons(folder)
check_a_device(page)
check_many_first_runs(page)
check_no_temporary_folder(page)
check_default_folder(page)
sys.exit(1 if failures else 0)
