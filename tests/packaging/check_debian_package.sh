#!/usr/bin/env bash
# Builds the Debian package with cpack and checks its control fields and contents: the package
# ortivo of the project's version, depending on exactly the listed packages, holding the install
# tree under /usr.
# The browser page's files are expected too where the build holds the page (make web).
#   check_debian_package.sh BUILD_DIR WORK_DIR EXPECTED_FILES VERSION PAGE_DIR PAGE_FILES
set -euo pipefail
build=$1
work=$2/package
expected=$2/expected_package_files.txt
cat "$3" > "$expected"
[ -f "$5/index.html" ] && cat "$6" >> "$expected"
version=$4

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single .deb in $work"; exit 1; }
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ortivo ] || { echo "package name $(field Package)"; exit 1; }
[ "$(field Version)" = "$version" ] || { echo "version $(field Version), not $version"; exit 1; }
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || { echo "architecture $(field Architecture)"; exit 1; }

depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ *(.*//' | LC_ALL=C sort)
wanted=$(printf '%s\n' libc6 libstdc++6 libgcc-s1 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
  libxkbcommon0 qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n | LC_ALL=C sort)
diff <(echo "$depends") <(echo "$wanted") || { echo "Depends differs (< package, > wanted)"; exit 1; }
# Each dependency is a real package: the build machine has them all installed (scripts/install-deps).
# shellcheck disable=SC2086
dpkg-query -W $wanted >/dev/null || { echo "a dependency is no installed Debian package"; exit 1; }

diff <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | LC_ALL=C sort) \
     <(LC_ALL=C sort "$expected") || { echo "package contents differ (< package, > expected)"; exit 1; }
dpkg-deb -c "$deb" | awk '$NF == "./usr/bin/ortivo" && $1 ~ /^-rwx/ {found = 1} END {exit !found}' ||
  { echo "usr/bin/ortivo is not an executable file"; exit 1; }
echo "package ok: $deb"
