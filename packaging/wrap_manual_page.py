#!/usr/bin/env python3
"""Writes the manual page with its text lines short enough for mandoc's lint: mandoc measures a
line after writing each non-ASCII character as an 8-byte escape (\\[u0432]), so a Russian line of
80 bytes holds some ten letters. The source stays readable; this breaks its text lines between
words, and a longer word with \\c, which joins the next line without a space. Request lines and
no-fill blocks (.nf to .fi) are kept as they are.

    wrap_manual_page.py SOURCE PAGE
"""
import sys

LIMIT = 80
ESCAPED = 8  # \[uXXXX]
JOIN = "\\c"


def size(text):
    return sum(1 if ord(c) < 128 else ESCAPED for c in text)


def pieces(word):
    # A word too long for a line, cut where the next character would overflow.
    cut, piece = [], ""
    for c in word:
        if size(piece + c) > LIMIT - len(JOIN):
            cut.append(piece + JOIN)
            piece = ""
        piece += c
    return cut + [piece]


def wrapped(line):
    lines, current = [], ""
    for word in line.split(" "):
        candidate = current + " " + word if current else word
        if size(candidate) <= LIMIT:
            current = candidate
            continue
        if current:
            lines.append(current)
        parts = pieces(word) if size(word) > LIMIT else [word]
        lines.extend(parts[:-1])
        current = parts[-1]
    return lines + [current]


def main(source, page):
    out, fill = [], True
    with open(source, encoding="utf-8") as text:
        for line in text.read().splitlines():
            if line.startswith(".nf"):
                fill = False
            elif line.startswith(".fi"):
                fill = True
            if line.startswith((".", "'")) or not fill or size(line) <= LIMIT:
                out.append(line)
            else:
                out.extend(wrapped(line))
    with open(page, "w", encoding="utf-8") as text:
        text.write("\n".join(out) + "\n")


main(*sys.argv[1:3])
