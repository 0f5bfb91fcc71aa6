#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the tree as a desktop would see it: exactly the
# expected files; the entry and the metadata valid where they lie; the entry's program and icon and
# the metadata's launchable present; every PNG icon as large as its theme folder says.
# The browser page's files are expected too where the build holds the page (make web).
#   check_install_tree.sh BUILD_DIR WORK_DIR EXPECTED_FILES PAGE_DIR PAGE_FILES
set -euo pipefail
build=$1
prefix=$2/prefix
expected=$2/expected_files.txt
cat "$3" > "$expected"
[ -f "$4/index.html" ] && cat "$5" >> "$expected"
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

diff <(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) <(LC_ALL=C sort "$expected") ||
  { echo "the installed files differ from $expected (< installed, > expected)"; exit 1; }

app_id=org.example.ortivo
entry=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
"$here/validate_desktop_entry.sh" "$entry"
"$here/validate_metainfo.sh" "$metainfo"
appstreamcli validate-tree --no-net "$prefix"

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Exec)" = ortivo ] && [ -x "$prefix/bin/ortivo" ] || { echo "Exec does not name the installed program"; exit 1; }
[ "$(value Icon)" = ortivo ] || { echo "Icon is not ortivo"; exit 1; }
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  { echo "the metadata does not launch $app_id.desktop"; exit 1; }
grep -q "<id>$app_id</id>" "$metainfo" || { echo "the metadata id is not $app_id"; exit 1; }
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/ortivo.svg" || { echo "the scalable icon is no SVG"; exit 1; }

# A PNG holds its width and height as 4-byte big-endian numbers at bytes 16 and 20.
for png in "$prefix"/share/icons/hicolor/*x*/apps/ortivo.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "$png is no PNG"; exit 1; }
  width=$(od -An -tu4 --endian=big -j16 -N4 "$png" | tr -d ' ')
  height=$(od -An -tu4 --endian=big -j20 -N4 "$png" | tr -d ' ')
  [ "${width}x${height}" = "$size" ] || { echo "$png is ${width}x${height}, not $size"; exit 1; }
done
echo "install tree complete: $prefix"
