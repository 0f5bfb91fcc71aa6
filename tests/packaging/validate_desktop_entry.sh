#!/usr/bin/env bash
# desktop-file-validate on a desktop entry: no error and no warning (hints are advice, such as the
# three categories the program is listed under on purpose).
#   validate_desktop_entry.sh FILE.desktop
set -euo pipefail
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate missing (package desktop-file-utils)"; exit 1; }
output=$(desktop-file-validate "$1" 2>&1) || { echo "$output"; exit 1; }
echo "$output"
if grep -E '(error|warning):' <<<"$output"; then exit 1; fi
echo "valid: $1"
