#!/usr/bin/env python3
"""The page's search in a real browser: Debian's Chromium, headless, opens the page with a search
in its address (cities.html#text), runs the page's script and gives back the document, whose
shown rows are checked. Names are found whatever the case and whether «ё» is written «е».

    search_in_chromium.py PAGE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
from html.parser import HTMLParser

Timeout = 120  # seconds for one browser run

# The search, and the (country, city) rows it must show, exactly.
Cases = [
    ("мурманск", [("Россия", "Мурманск")]),
    ("МУРМАНСК", [("Россия", "Мурманск")]),
    ("дьер", [("Венгрия", "Дьёр")]),
    ("ДЬЁР", [("Венгрия", "Дьёр")]),
    ("россия архангельск", [("Россия", "Архангельск")]),
    ("санкт-петербург", [("Россия", "Санкт-Петербург")]),
]


class Rows(HTMLParser):
    """The body rows of the document, each with whether it is hidden, and the count line."""

    def __init__(self):
        super().__init__()
        self.rows = []  # (hidden, cells)
        self.found = ""
        self._cells = None
        self._cell = None
        self._in_found = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "tr":
            self._cells = []
            self._hidden = "hidden" in attrs
        elif tag == "td" and self._cells is not None:
            self._cell = ""
        elif tag == "span" and attrs.get("id") == "found":
            self._in_found = True

    def handle_endtag(self, tag):
        if tag == "td" and self._cell is not None:
            self._cells.append(self._cell)
            self._cell = None
        elif tag == "tr" and self._cells is not None:
            if self._cells:
                self.rows.append((self._hidden, self._cells))
            self._cells = None
        elif tag == "span":
            self._in_found = False

    def handle_data(self, data):
        if self._cell is not None:
            self._cell += data
        if self._in_found:
            self.found += data


def browser():
    for name in ("chromium", "chromium-browser"):
        if shutil.which(name):
            return name
    return None


def shown_rows(program, page, search, profile):
    url = "file://" + urllib.parse.quote(os.path.abspath(page)) + "#" + urllib.parse.quote(search)
    command = [program, "--headless=new", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--disable-default-apps", "--user-data-dir=" + profile, "--dump-dom", url]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")  # Chromium's sandbox refuses root
    done = subprocess.run(command, capture_output=True, timeout=Timeout, check=True)
    rows = Rows()
    rows.feed(done.stdout.decode("utf-8"))
    return rows


def main():
    page = sys.argv[1]
    program = browser()
    if program is None:
        print("no chromium: run scripts/install-deps", file=sys.stderr)
        return 1
    faults = []
    with tempfile.TemporaryDirectory() as profile:
        every = shown_rows(program, page, "", profile)
        total = len(every.rows)
        if total == 0 or any(hidden for hidden, _ in every.rows):
            faults.append("without a search every row shows: %d rows" % total)
        if every.found.strip() != "мест: %d" % total:
            faults.append("count line %r for %d rows" % (every.found, total))
        for search, expected in Cases:
            result = shown_rows(program, page, search, profile)
            shown = [tuple(cells[:2]) for hidden, cells in result.rows if not hidden]
            print("%r: %s" % (search, shown))
            if shown != expected:
                faults.append("%r shows %r, not %r" % (search, shown, expected))
            if result.found.strip() != "найдено: %d" % len(expected):
                faults.append("%r: count line %r" % (search, result.found))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
