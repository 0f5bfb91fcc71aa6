#!/usr/bin/env bash
# The Windows build under Wine against the Linux build: the engine's numbers to the last bit.
#   check_windows_build.sh LINUX_BUILD WINDOWS_BUILD
set -euo pipefail
linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=$windows/wine
wine_run() { "$here/../../windows/wine-run" "$@"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The engine's numbers: every double of 200,000 days, bit for bit. Windows writes text mode's CR LF.
cases=200000
"$linux/tests/windows/ortivo-engine-numbers" $cases >"$work/linux.txt"
wine_run "$windows/tests/windows/ortivo-engine-numbers.exe" $cases | tr -d '\r' >"$work/windows.txt"
cmp "$work/linux.txt" "$work/windows.txt" || { echo "the engine's numbers differ on Windows"; exit 1; }
echo "engine: the same $cases days to the last bit"
