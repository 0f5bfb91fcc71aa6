#!/usr/bin/env python3
"""The page's search and layout in a real browser: Debian's Chromium, headless, opens the page with
a search in its address (cities.html#text), runs the page's script and gives back the document,
whose shown rows are checked. Names are found whatever the case and whether «ё» is written «е».
Then a copy of the page with a measuring script at its end is opened at a desktop's and a phone's
size: the page must not scroll sideways, a hidden row takes no room, and at the desktop's size the
two header rows stay on top of each other's way once the page is scrolled, no row showing through.

    search_in_chromium.py PAGE
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
from html.parser import HTMLParser

Timeout = 120  # seconds for one browser run

# The search, the (country, city) rows it must show first, in this order, and whether they are
# all it shows. A name found whole comes before one that begins with it or holds it, and a name
# one slip of a letter away comes after them.
Cases = [
    ("мурманск", [("Россия", "Мурманск")], True),
    ("МУРМАНСК", [("Россия", "Мурманск")], True),
    ("дьер", [("Венгрия", "Дьёр")], True),
    ("ДЬЁР", [("Венгрия", "Дьёр")], True),
    ("россия архангельск", [("Россия", "Архангельск"),
                            ("Россия", "Архангельское (Московская область)"),
                            ("Россия", "Архангельское (Московская область)")], True),
    ("санкт-петербург", [("Россия", "Санкт-Петербург")], True),
    ("санкт петербург", [("Россия", "Санкт-Петербург")], True),
    ("севастополь", [("Украина", "Севастополь"), ("Украина", "Новосевастополь")], True),
    ("Arkhangelsk", [("Россия", "Архангельск")], False),
    ("piraeus", [("Греция", "Пирей")], True),
    ("Hamburg", [("Германия", "Гамбург")], False),
    ("Copenhagen", [("Дания", "Копенгаген")], True),
    ("Cape Town", [("Южно-Африканская Республика", "Кейптаун")], True),
    ("saint petersburg", [("Россия", "Санкт-Петербург")], True),
    ("Петропавловск Камчатский", [("Россия", "Петропавловск-Камчатский")], True),
    ("мурманкс", [("Россия", "Мурманск")], True),
    ("мурмаснк", [("Россия", "Мурманск")], True),
    ("беломорск", [("Россия", "Беломорск"), ("Казахстан", "Белогорский")], False),
    ("певек", [("Россия", "Певек")], False),
    ("тикси", [("Россия", "Тикси")], False),
    ("диксон", [("Россия", "Диксон")], False),
    ("игарка", [("Россия", "Игарка")], False),
    ("кемь", [("Россия", "Кемь")], False),
    ("мезень", [("Россия", "Мезень")], False),
    ("провидения", [("Россия", "Провидения")], False),
]

# The window sizes the page is looked at with, and whether its header rows are there to stick.
Sizes = [((1280, 800), True), ((360, 740), False)]

# Run after the page's own script: a search that leaves one row (committed as by Enter: typing
# searches only once it pauses), then the page scrolled far down.
# What the browser measured goes into an attribute of the body, which the dumped document carries.
Measure = """<script>
(function () {
  var field = document.getElementById("search");
  field.value = "мурманск";
  field.dispatchEvent(new Event("change"));
  var rows = Array.prototype.slice.call(document.querySelectorAll("tbody tr"));  // hidden ones too
  var taking = rows.filter(function (row) { return row.getBoundingClientRect().height > 0; });
  var found = {rendered: taking.length,
               wide: document.documentElement.scrollWidth > document.documentElement.clientWidth};
  field.value = "";
  field.dispatchEvent(new Event("change"));
  found.wideUnsearched =
      document.documentElement.scrollWidth > document.documentElement.clientWidth;
  window.scrollTo(0, 20000);
  var head = document.querySelectorAll("thead tr");
  found.heads = Array.prototype.map.call(head, function (row) {
    var box = row.getBoundingClientRect();
    var x = box.left + 10, y = box.top + box.height / 2;
    var seen = document.elementFromPoint(x, y);
    return {top: Math.round(box.top), height: Math.round(box.height),
            seen: seen ? seen.tagName : ""};
  });
  // A header cell without a background of its own lets the rows beneath show through.
  found.opaque = Array.prototype.every.call(document.querySelectorAll("thead th"), function (th) {
    var colour = getComputedStyle(th).backgroundColor;
    return colour.indexOf("rgba") !== 0 || / 1\)$/.test(colour);
  });
  document.body.setAttribute("data-measured", JSON.stringify(found));
})();
</script>
"""


class Rows(HTMLParser):
    """The body rows of the document, each with whether it or its table body is hidden, and the
    count line."""

    def __init__(self):
        super().__init__()
        self.rows = []  # (hidden, cells)
        self.found = ""
        self._cells = None
        self._cell = None
        self._in_found = False
        self._body_hidden = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "tbody":
            self._body_hidden = "hidden" in attrs
        elif tag == "tr":
            self._cells = []
            self._hidden = "hidden" in attrs or self._body_hidden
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


def measured(program, page, size, profile, folder):
    """What the browser measured on a copy of the page at a window size."""
    with open(page, encoding="utf-8") as source:
        text = source.read()
    copy = os.path.join(folder, "measured.html")
    with open(copy, "w", encoding="utf-8") as out:
        out.write(text.replace("</body>", Measure + "</body>"))
    command = [program, "--headless=new", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--disable-default-apps", "--hide-scrollbars", "--user-data-dir=" + profile,
               "--window-size=%d,%d" % size, "--dump-dom", "file://" + urllib.parse.quote(copy)]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    done = subprocess.run(command, capture_output=True, timeout=Timeout, check=True)
    found = re.search(r'data-measured="([^"]*)"', done.stdout.decode("utf-8"))
    if not found:
        return None
    return json.loads(found.group(1).replace("&quot;", '"').replace("&amp;", "&"))


def layout_faults(program, page, profile, folder):
    faults = []
    for size, header in Sizes:
        got = measured(program, page, size, profile, folder)
        print("%dx%d: %s" % (size + (got,)))
        if got is None:
            faults.append("%dx%d: the measuring script did not run" % size)
            continue
        if got["wide"] or got["wideUnsearched"]:
            faults.append("%dx%d: the page scrolls sideways" % size)
        if got["rendered"] != 1:
            faults.append("%dx%d: %d rows take room for one found" % (size + (got["rendered"],)))
        if header:
            heads = got["heads"]
            if len(heads) != 2 or heads[0]["top"] != 0 or heads[1]["top"] != heads[0]["height"]:
                faults.append("%dx%d: the header rows do not stick one below the other: %r"
                              % (size + (heads,)))
            if any(head["seen"] != "TH" for head in heads) or not got["opaque"]:
                faults.append("%dx%d: a row shows through the header: %r" % (size + (heads,)))
    return faults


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
        for search, expected, alone in Cases:
            result = shown_rows(program, page, search, profile)
            shown = [tuple(cells[:2]) for hidden, cells in result.rows if not hidden]
            print("%r: %s" % (search, shown))
            if shown[:len(expected)] != expected or (alone and len(shown) != len(expected)):
                faults.append("%r shows %r, not %r%s"
                              % (search, shown, expected, "" if alone else " first"))
            if result.found.strip() != "найдено: %d" % len(shown):
                faults.append("%r: count line %r" % (search, result.found))
        with tempfile.TemporaryDirectory() as folder:
            faults += layout_faults(program, page, profile, folder)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
