#!/usr/bin/env python3
"""Compares the tables of erfa_numbers printed by two builds of ERFA.

Every word must be the same, except doubles (16 hex digits of their bits), which may differ by
at most TOLERANCE: the last bits of the C libraries' sines and cosines differ between glibc,
Wine's msvcrt and emscripten's musl, and ERFA's series add them up.
    close_numbers.py LABEL FIRST SECOND
"""
import struct
import sys

# Radians, astronomical units and days: 2e-9 arcseconds, 1.5 cm, 9 ns; one second of time of an
# event is some 1e-5 of a radian of the Sun's hour angle.
TOLERANCE = 1e-13


def double_of(word):
    return struct.unpack(">d", bytes.fromhex(word))[0]


def main():
    label, first, second = sys.argv[1:4]
    with open(first) as a, open(second) as b:
        lines_a, lines_b = a.read().splitlines(), b.read().splitlines()
    if len(lines_a) != len(lines_b) or not lines_a:
        print(f"FAIL: {label}: {len(lines_a)} lines against {len(lines_b)}")
        return 1
    identical, largest = 0, 0.0
    for number, (line_a, line_b) in enumerate(zip(lines_a, lines_b), 1):
        if line_a == line_b:
            identical += 1
            continue
        words_a, words_b = line_a.split(), line_b.split()
        if len(words_a) != len(words_b):
            print(f"FAIL: {label}: line {number} has other words:\n< {line_a}\n> {line_b}")
            return 1
        for word_a, word_b in zip(words_a, words_b):
            if word_a == word_b:
                continue
            if len(word_a) != 16 or len(word_b) != 16:
                print(f"FAIL: {label}: line {number}: {word_a} against {word_b}")
                return 1
            difference = abs(double_of(word_a) - double_of(word_b))
            if not difference <= TOLERANCE:
                print(f"FAIL: {label}: line {number}: {double_of(word_a)!r} against "
                      f"{double_of(word_b)!r}")
                return 1
            largest = max(largest, difference)
    print(f"{label}: {len(lines_a)} lines, {identical} of them to the last bit, the others "
          f"within {largest:.1e}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
