#!/usr/bin/env bash
# Builds the Debian package as make package does (cpack) and runs Debian's package checker on it:
# any error or warning fails; information tags are shown but pass.
#   check_lintian.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2/lintian
command -v lintian >/dev/null || { echo "lintian missing (package lintian)"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single .deb in $work"; exit 1; }
lintian --fail-on error,warning --display-info "${debs[0]}" 2> >(grep -v 'root privileges' >&2)
echo "lintian: no error or warning in ${debs[0]}"
