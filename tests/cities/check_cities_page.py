#!/usr/bin/env python3
"""Reads the page of city coordinates as a browser would and checks what a user relies on.

    check_cities_page.py PAGE [--rows EXPECTED.tsv] [--min-rows N]

The page must be UTF-8 with the title and heading «Координаты городов», an explanation of how to
type the values, and a table whose header names the window's fields. Every row must hold values
that the fields take: degrees up to 90 and 180, minutes 0..59, the letters N/S and E/W and a
whole zone from -12 to 12. With --rows the rows must be exactly those of the file, in its order;
with --contains every row of the file must be among the page's; with --min-rows there must be at
least that many.
"""
import argparse
import sys
from html.parser import HTMLParser

TITLE = "Координаты городов"
FIELD_HEADER = ["градусы", "минуты", "N, S", "градусы", "минуты", "E, W"]
TOP_HEADER = ["Страна", "Город", "Широта", "Долгота", "№ пояса", "Примечание"]
COLUMNS = 10


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.charset = None
        self.title = ""
        self.heading = ""
        self.paragraphs = []
        self.header_rows = []
        self.rows = []
        self._open = []  # the elements open around the text
        self._row = None
        self._cell = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "meta" and "charset" in attrs:
            self.charset = attrs["charset"].lower()
        if tag in ("meta", "br"):
            return
        self._open.append(tag)
        if tag == "p":
            self.paragraphs.append("")
        elif tag == "tr":
            self._row = []
        elif tag in ("td", "th"):
            self._cell = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self._row is not None:
            self._row.append(self._cell.strip())
            self._cell = None
        elif tag == "tr" and self._row is not None:
            (self.header_rows if "thead" in self._open else self.rows).append(self._row)
            self._row = None
        if self._open and self._open[-1] == tag:
            self._open.pop()

    def handle_data(self, data):
        if not self._open:
            return
        if self._open[-1] == "title":
            self.title += data
        elif self._open[-1] == "h1":
            self.heading += data
        elif self._open[-1] == "p":
            self.paragraphs[-1] += data
        if self._cell is not None:
            self._cell += data


def whole(text, low, high):
    try:
        value = int(text)
    except ValueError:
        return False
    return low <= value <= high and str(value) == text


def row_faults(row):
    if len(row) != COLUMNS:
        return [f"{len(row)} cells instead of {COLUMNS}"]
    faults = []
    if not row[0] or not row[1]:
        faults.append("no country or city")
    lat_deg, lat_min, lat_letter, lon_deg, lon_min, lon_letter, zone = row[2:9]
    if not whole(lat_deg, 0, 90) or not whole(lon_deg, 0, 180):
        faults.append("degrees beyond the fields' limits")
    if not whole(lat_min, 0, 59) or not whole(lon_min, 0, 59):
        faults.append("minutes beyond 0..59")
    if (lat_deg == "90" and lat_min != "0") or (lon_deg == "180" and lon_min != "0"):
        faults.append("beyond 90 or 180 degrees")
    if lat_letter not in ("N", "S") or lon_letter not in ("E", "W"):
        faults.append("letters not N/S and E/W")
    if not whole(zone, -12, 12):
        faults.append("zone not a whole number from -12 to 12")
    return faults


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("page")
    arguments.add_argument("--rows")
    arguments.add_argument("--contains")
    arguments.add_argument("--min-rows", type=int, default=1)
    options = arguments.parse_args()

    with open(options.page, "rb") as file:
        text = file.read().decode("utf-8")  # a page in another encoding fails here
    page = Page()
    page.feed(text)
    page.close()

    faults = []
    if page.charset != "utf-8":
        faults.append(f"declared charset {page.charset!r}, not utf-8")
    if page.title.strip() != TITLE or page.heading.strip() != TITLE:
        faults.append(f"title {page.title!r} and heading {page.heading!r}")
    if not any("градусы" in p and "0–59" in p and "N или S" in p for p in page.paragraphs):
        faults.append("no line on how to type the values into the fields")
    if page.header_rows != [TOP_HEADER, FIELD_HEADER]:
        faults.append(f"header {page.header_rows}")
    for number, row in enumerate(page.rows, 1):
        faults += [f"row {number} {row}: {fault}" for fault in row_faults(row)]
    if len(page.rows) < options.min_rows:
        faults.append(f"{len(page.rows)} rows, fewer than {options.min_rows}")
    if options.rows:
        with open(options.rows, encoding="utf-8") as file:
            expected = [line.rstrip("\n").split("\t") for line in file if line.strip()]
        if page.rows != expected:
            faults.append("the rows differ from " + options.rows)
            faults += [f"  page:     {row}" for row in page.rows]
            faults += [f"  expected: {row}" for row in expected]

    if options.contains:
        with open(options.contains, encoding="utf-8") as file:
            required = [line.rstrip("\n").split("\t") for line in file if line.strip()]
        faults += [f"no row {row}" for row in required if row not in page.rows]
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(page.rows)} rows" + (", faults found" if faults else ", all within the fields' limits"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
