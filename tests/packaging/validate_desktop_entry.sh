#!/usr/bin/env bash
# desktop-file-validate on a desktop entry: no error, no warning, and not the hint of two main
# categories, under which a menu lists the program twice (other hints are advice).
#   validate_desktop_entry.sh FILE.desktop
set -euo pipefail
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate missing (package desktop-file-utils)"; exit 1; }
output=$(desktop-file-validate "$1" 2>&1) || { echo "$output"; exit 1; }
echo "$output"
if grep -E '(error|warning):|more than one main category' <<<"$output"; then exit 1; fi
echo "valid: $1"
