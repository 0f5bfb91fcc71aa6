#!/usr/bin/env python3
"""The package's copyright file in Debian's machine-readable format, read by python-debian's strict
parser: the program's paragraph carries LICENSE's notice, and every licence a Files paragraph names
has its text in a paragraph of its own. Checked on the file the build wrote and on the file written
with each other data-set record of packaging/copyright/ in the place of the city page's names, so
that a change of data set gives a valid file too.
  check_copyright.py BUILT_COPYRIGHT SOURCE_DIR WORK_DIR"""
import pathlib
import re
import subprocess
import sys

from debian import copyright as dep5

built, source, work = (pathlib.Path(a) for a in sys.argv[1:4])
records = source / "packaging" / "copyright"


def licence_names(expression):
    return set(re.split(r"\s+(?:and|or)\s+", expression.strip()))


def check(path):
    with open(path, encoding="utf-8") as f:
        parsed = dep5.Copyright(f, strict=True)
    texts = {p.license.synopsis: p.license.text for p in parsed.all_license_paragraphs()}
    named = set()
    for files in parsed.all_files_paragraphs():
        assert files.copyright, f"{path}: {files.files} has no Copyright"
        named |= licence_names(files.license.synopsis)
    for name in named:
        assert texts.get(name, "").strip(), f"{path}: licence {name} has no text"
    assert set(texts) == named, f"{path}: licence texts {sorted(texts)} for {sorted(named)}"

    program = parsed.find_files_paragraph("bin/ortivo")
    assert program.license.synopsis == "MIT", f"{path}: the program is {program.license.synopsis}"
    notice = (source / "LICENSE").read_text(encoding="utf-8")
    notice = notice[notice.index("Permission is hereby granted"):]
    assert texts["MIT"].split() == notice.split(), f"{path}: the MIT text is not LICENSE's"
    assert "2026 the ortivo developers" in program.copyright
    page = parsed.find_files_paragraph("usr/share/ortivo/cities.html")
    assert "public-domain" in licence_names(page.license.synopsis), f"{path}: no tzdata licence"
    print(f"valid: {path} ({page.license.synopsis})")


check(built)
for record in sorted(records.glob("*.cmake")):
    if record.stem == "tzdata":
        continue
    alternative = work / f"copyright-{record.stem}"
    subprocess.run(["cmake", f"-DSOURCE_DIR={source}", f"-DDATA=tzdata,{record.stem}",
                    "-DCONTACT=ortivo@example.org", "-DHOMEPAGE=https://rumbel.example.org/",
                    f"-DOUTPUT={alternative}", "-P", str(source / "packaging" / "write_copyright.cmake")],
                   check=True)
    check(alternative)
