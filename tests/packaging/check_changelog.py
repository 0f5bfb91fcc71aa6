#!/usr/bin/env python3
"""The package's changelog, as Debian reads it: a valid Debian changelog whose latest entry is the
project's version, dated the day the AppStream metadata gives for that release, which is also the
date of the manual page.
  check_changelog.py CHANGELOG.gz METAINFO VERSION MANUAL_PAGE"""
import gzip
import sys
import xml.etree.ElementTree as ElementTree

from debian import changelog
from email.utils import parsedate_to_datetime

path, metainfo, version, manual = sys.argv[1:5]
with gzip.open(path, "rt", encoding="utf-8") as f:
    entries = changelog.Changelog(f, strict=True)
latest = entries[0]
assert str(latest.version) == version, f"latest entry {latest.version}, project {version}"
released = {r.get("version"): r.get("date") for r in ElementTree.parse(metainfo).iter("release")}
assert version in released, f"the metadata names no release {version}"
day = parsedate_to_datetime(latest.date).date().isoformat()
assert day == released[version], f"changelog dated {day}, metadata {released[version]}"
with open(manual, encoding="utf-8") as f:
    heading = next(line for line in f if line.startswith(".TH "))
manual_day = heading.split()[3]
assert manual_day == day, f"manual page dated {manual_day}, release {day}"
print(f"changelog ok: {version} of {day}, {len(entries)} entries")
