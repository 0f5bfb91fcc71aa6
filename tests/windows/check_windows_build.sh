#!/usr/bin/env bash
# The Windows build under Wine against the Linux build: the engine's numbers to the last bit,
# ERFA's (compiled from Debian's source package there, Debian's liberfa here) within the last bits
# of the C libraries' sines, the lines of `ortivo day` for the cases of day_cases.txt in two
# locales and with --precise, the precise opinion of a year of days at five places, the bytes of
# every format of `ortivo year -o -`, and the page appended into the window's folder C:\Ortivo\.
#   check_windows_build.sh LINUX_BUILD WINDOWS_BUILD
set -uo pipefail
linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=$windows/wine
wine_run() { "$here/../../windows/wine-run" "$@"; }
linux_program=$linux/app/ortivo
windows_program=$windows/ortivo.exe
work=$(mktemp -d)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The engine's numbers: every double of 200,000 days, bit for bit. Text mode writes CR LF there.
cases=200000
"$linux/tests/windows/ortivo-engine-numbers" $cases >"$work/linux.txt"
wine_run "$windows/tests/windows/ortivo-engine-numbers.exe" $cases | tr -d '\r' >"$work/windows.txt"
if cmp -s "$work/linux.txt" "$work/windows.txt"; then
  echo "engine: the same $cases days to the last bit"
else
  fail "the engine's numbers differ on Windows"
fi

# ERFA's numbers for 20,000 instants from 1900 to 2100.
"$linux/tests/windows/ortivo-erfa-numbers" 20000 >"$work/erfa-linux.txt"
wine_run "$windows/tests/windows/ortivo-erfa-numbers.exe" 20000 | tr -d '\r' >"$work/erfa-windows.txt"
python3 "$here/close_numbers.py" "ERFA on Windows" "$work/erfa-linux.txt" "$work/erfa-windows.txt" ||
  fail "ERFA's numbers differ on Windows"

# One Wine server for all the runs below, ended with the script.
wineserver -p
trap 'wineserver -k; rm -rf "$work"' EXIT

# Runs both programs with the same arguments and environment and compares what they print.
#   same_output LABEL ENV... -- ARGUMENTS...
same_output() {
  local label=$1 environment=()
  shift
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  env "${environment[@]}" "$linux_program" "$@" >"$work/l.out" 2>"$work/l.err"
  local linux_status=$?
  env "${environment[@]}" "$here/../../windows/wine-run" "$windows_program" "$@" >"$work/w.out" 2>"$work/w.err"
  local windows_status=$?
  if [ $linux_status -ne $windows_status ]; then
    # Now and then, under load, one start under Wine ends with status 1 where the same run passes
    # before and after: it is said with what it printed, and the run is made once more.
    echo "$label: status $windows_status on Windows, $linux_status on Linux; once more. It said:" >&2
    head -5 "$work/w.err" >&2
    env "${environment[@]}" "$here/../../windows/wine-run" "$windows_program" "$@" >"$work/w.out" 2>"$work/w.err"
    windows_status=$?
  fi
  if [ $linux_status -ne $windows_status ]; then
    fail "$label: status $windows_status on Windows, $linux_status on Linux"
    head -5 "$work/w.err"
  elif ! cmp -s "$work/l.out" "$work/w.out"; then
    fail "$label: the standard output differs (< Linux, > Windows)"
    diff "$work/l.out" "$work/w.out" | head -10
  elif ! cmp -s "$work/l.err" "$work/w.err"; then
    fail "$label: the standard error differs (< Linux, > Windows)"
    diff "$work/l.err" "$work/w.err" | head -10
  else
    return 0
  fi
  return 1
}

# The cases run in this folder, where their places file lies.
cd "$here"
day_cases=0
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  read -ra arguments <<<"$line"
  for locale in C.UTF-8 ru_RU.UTF-8; do
    same_output "day $line ($locale)" LANG=$locale LC_ALL=$locale -- day "${arguments[@]}" &&
      day_cases=$((day_cases + 1))
  done
  same_output "day $line --precise" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 -- \
    day "${arguments[@]}" --precise && day_cases=$((day_cases + 1))
done <"$here/day_cases.txt"
echo "day: $day_cases runs print the same on Windows"

zone_cases=0
mkdir -p "$WINEPREFIX/drive_c"
pushd "$WINEPREFIX/drive_c" >/dev/null || exit 1
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  read -ra arguments <<<"$line"
  for locale in C.UTF-8 ru_RU.UTF-8; do
    same_output "day $line ($locale)" LANG=$locale LC_ALL=$locale -- day "${arguments[@]}" &&
      zone_cases=$((zone_cases + 1))
  done
done <"$here/zone_cases.txt"
popd >/dev/null || exit 1
echo "day --tz: $zone_cases runs print the same on Windows, from the zoneinfo beside the program"

# The precise opinion of every day of a year, from the Arctic to the Antarctic.
precise_days=0
for place in "55:45N 37:37E 3" "69:00N 33:05E 3" "0:00N 0:00E 0" "33:55S 18:25E 2" "78:24S 106:54E 7"; do
  read -r lat lon zone <<<"$place"
  same_output "day --precise $place, a year" -- day --from 1.1.2009 --days 366 --lat "$lat" \
    --lon "$lon" --zone "$zone" --precise --height 12 --format csv &&
    precise_days=$((precise_days + 366))
done
echo "day --precise: $precise_days days print the same on Windows"

# ortivo sun: a bearing with the compass error, the compass check at sunrise, a watch's table, and
# a time no clock reads.
sun_runs=0
for sun in "--date 15.12.2009 --time 9:30 --lat 55:45N --lon 37:37E --zone 3 --compass 138,5 --variation 11E" \
  "--date 15.12.2009 --lat 55:45N --lon 37:37E --zone 3 --at rising --height 12 --json" \
  "--date 28.3.2009 --from 20:00 --to 04:00 --step 30m --lat 55:45N --lon 37:37E --tz Europe/Moscow" \
  "--date 29.3.2009 --time 2:30 --lat 55:45N --lon 37:37E --tz Europe/Moscow"; do
  read -ra arguments <<<"$sun"
  same_output "sun $sun" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 -- sun "${arguments[@]}" &&
    sun_runs=$((sun_runs + 1))
done
echo "sun: $sun_runs runs print the same on Windows"

# ortivo sight: a worked sight with every correction, the noon sight, both in JSON, and the
# plotting sheet.
sight_runs=0
for sight in "--date 15.12.2009 --time 12:00 --hs 10:30,0 --height 12 --index-error -1,2 --temperature -5 --pressure 1030 --lat 55:45N --lon 37:37E --zone 3" \
  "--date 15.12.2009 --noon --hs 11:00 --height 12 --lat 55:45N --lon 37:37E --zone 3" \
  "--date 15.12.2009 --time 12:00 --hs 10:30,0 --height 12 --lat 55:45N --lon 37:37E --zone 3 --json" \
  "--date 15.12.2009 --noon --hs 11:00 --lat 55:45N --lon 37:37E --tz Europe/Moscow --json" \
  "--date 15.12.2009 --time 12:00 --hs 10:30,0 --lat 55:45N --lon 37:37E --zone 3 --format svg"; do
  read -ra arguments <<<"$sight"
  same_output "sight $sight" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 -- sight "${arguments[@]}" &&
    sight_runs=$((sight_runs + 1))
done
echo "sight: $sight_runs runs print the same on Windows"

# Without a command there is no window to start on Windows: the usage message, status 2.
wine_run "$windows_program" >"$work/w.out" 2>"$work/w.err"
status=$?
if [ $status -eq 2 ] && grep -q 'не указана команда' "$work/w.err"; then
  echo "no command: the usage message"
else
  fail "without a command: status $status, $(head -1 "$work/w.err")"
fi

place=(--date 1.1.2009 --lat 55:45N --lon 37:37E --zone 3)
year_cases=0
for format in html csv ics svg; do
  same_output "year --format $format" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 SOURCE_DATE_EPOCH=1260835200 -- \
    year "${place[@]}" --format $format -o - && year_cases=$((year_cases + 1))
done
same_output "year --format ics --twilight" SOURCE_DATE_EPOCH=1260835200 -- \
  year "${place[@]}" --summer --format ics --twilight -o - && year_cases=$((year_cases + 1))
echo "year -o -: $year_cases formats the same bytes on Windows"

# tzdata's files beside the program, or in the folder TZDIR names (a Windows path there). Wine
# would also open /usr/share/zoneinfo/ as a Unix path, which Windows cannot: the program is copied
# with a zoneinfo folder of its own that holds one zone more, and alone, without one.
if [ -f "$windows/zoneinfo/Europe/Moscow" ] && [ ! -L "$windows/zoneinfo/Europe/Moscow" ]; then
  echo "zoneinfo: tzdata's files beside ortivo.exe"
else
  fail "no zoneinfo folder of files beside ortivo.exe"
fi
mkdir -p "$work/shipped" "$work/alone"
cp "$windows_program" "$work/shipped/ortivo.exe"
cp "$windows_program" "$work/alone/ortivo.exe"
cp -r "$windows/zoneinfo" "$work/shipped/zoneinfo"
mkdir -p "$work/shipped/zoneinfo/Test"
cp "$windows/zoneinfo/Asia/Kolkata" "$work/shipped/zoneinfo/Test/Beside"
beside=(day --date 15.6.2012 --lat 28:36N --lon 77:12E --json)
"$linux_program" "${beside[@]}" --tz Asia/Kolkata 2>&1 | sed 's,Asia/Kolkata,Test/Beside,' >"$work/l.out"
wine_run "$work/shipped/ortivo.exe" "${beside[@]}" --tz Test/Beside 2>&1 | tr -d '\r' >"$work/w.out"
if cmp -s "$work/l.out" "$work/w.out"; then
  echo "zoneinfo: --tz reads the folder beside the program"
else
  fail "--tz does not read the zoneinfo beside the program: $(head -c 200 "$work/w.out")"
fi
wine_run "$work/alone/ortivo.exe" "${beside[@]}" --tz Asia/Kolkata >/dev/null 2>"$work/w.err"
if grep -q 'нет папки часовых поясов tzdata' "$work/w.err"; then
  echo "zoneinfo: without the folder beside it the program says so"
else
  fail "without zoneinfo beside it --tz gives: $(head -1 "$work/w.err")"
fi
mkdir -p "$work/zones/Test"
cp /usr/share/zoneinfo/Asia/Kolkata "$work/zones/Test/Zone"
tz_day=(day --date 15.6.2012 --lat 28:36N --lon 77:12E --tz Test/Zone --json)
TZDIR=$work/zones "$linux_program" "${tz_day[@]}" >"$work/l.out" 2>&1
TZDIR="Z:${work//\//\\}\\zones" wine_run "$windows_program" "${tz_day[@]}" 2>&1 | tr -d '\r' >"$work/w.out"
if grep -q '"timeZone":"Test/Zone"' "$work/l.out" && cmp -s "$work/l.out" "$work/w.out"; then
  echo "TZDIR: the zone of the folder it names, as on Linux"
else
  fail "TZDIR is not the zone folder on Windows: $(head -c 200 "$work/w.out")"
fi

# A file named in Cyrillic: the manifest's UTF-8 code page gives the program the name as typed.
"$linux_program" year "${place[@]}" --format csv -o "$work/таблица-linux.csv" || fail "Linux -o таблица"
wine_run "$windows_program" year "${place[@]}" --format csv -o "$work/таблица.csv" || fail "Windows -o таблица"
if cmp -s "$work/таблица-linux.csv" "$work/таблица.csv"; then
  echo "year -o таблица.csv: the file of that name, the same bytes"
else
  fail "no таблица.csv with the Linux bytes from Windows"
fi

# The page into a folder named in Cyrillic, twice: the folder and the file of those names, as the
# table's, with the Linux bytes; no folder of another name.
mkdir -p "$work/linux/Отчёты" "$work/windows/Отчёты"
for run in 1 2; do
  (cd "$work/linux" && "$linux_program" year "${place[@]}" -o "Отчёты/москва.html") || fail "Linux -o Отчёты/москва.html"
  (cd "$work/windows" && wine_run "$windows_program" year "${place[@]}" -o "Отчёты/москва.html") ||
    fail "Windows -o Отчёты/москва.html"
done
if cmp -s "$work/linux/Отчёты/москва.html" "$work/windows/Отчёты/москва.html" &&
  [ "$(ls "$work/windows")" = "Отчёты" ] && [ "$(ls "$work/windows/Отчёты")" = "москва.html" ]; then
  echo "year -o Отчёты/москва.html: two pages in the folder and file of those names"
else
  fail "the page named Отчёты/москва.html went elsewhere on Windows: $(ls -R "$work/windows" | head -5)"
fi

# The page without -o goes where the window puts it: C:\Ortivo\ there, ~/Ortivo/ here. Two runs
# append two pages to the same file.
mkdir -p "$work/home"
rm -rf "$WINEPREFIX/drive_c/Ortivo"
page=(year --date 1.12.2009 --lat 55:45N --lon 37:37E --zone 3)
for run in 1 2; do
  HOME=$work/home LANG=ru_RU.UTF-8 "$linux_program" "${page[@]}" 2>"$work/l.err" || fail "Linux page run $run"
  LANG=ru_RU.UTF-8 wine_run "$windows_program" "${page[@]}" 2>"$work/w.err" || fail "Windows page run $run"
done
# The file's name holds the latitude with the regional decimal separator: a comma in Russian.
grep -qF 'C:\Ortivo\ortivo55,75.html' "$work/w.err" || fail "the Windows run names no C:\Ortivo\ortivo55,75.html"
if cmp -s "$work/home/Ortivo/ortivo55,75.html" "$WINEPREFIX/drive_c/Ortivo/ortivo55,75.html"; then
  echo "year: the page appended twice into C:\\Ortivo\\ holds the same bytes"
else
  fail "the page in C:\\Ortivo\\ differs from the page in ~/Ortivo/ (or is missing)"
fi

[ $failures -eq 0 ] || { echo "$failures checks failed"; exit 1; }
