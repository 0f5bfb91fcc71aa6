#!/usr/bin/env bash
# Runs the program on a desktop of its own: a virtual X server, a session bus and the
# accessibility bus, with a temporary home folder; then the check script drives the window from
# the keyboard and reads it through AT-SPI. Everything started here is stopped here. The program
# takes the arguments that follow the check script (a browser, the page to open).
#   run_on_accessibility_bus.sh PROGRAM CHECK_SCRIPT [PROGRAM_ARGUMENT...]
set -euo pipefail

program=$1
check=$2
shift 2

for tool in Xvfb dbus-launch xdotool /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps" >&2; exit 1; }
done

scratch=$(mktemp -d)
started=()
stop_all() {
  # Children of the accessibility bus launcher (its bus daemon) go first, then the rest in the
  # reverse order of their start.
  for pid in "${started[@]}"; do
    for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do kill "$child" 2>/dev/null || true; done
  done
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do kill "${started[i]}" 2>/dev/null || true; done
  for pid in "${started[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done
  rm -rf "$scratch"
}
trap stop_all EXIT

export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime TMPDIR=$scratch/tmp
mkdir -p "$HOME" "$TMPDIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME SESSION_MANAGER

# A display of our own. A random number far above the ones people and tools pick first: X servers
# that start at the same moment on the same number can take each other's socket. The server
# writes the number once it accepts clients.
display=
for _ in $(seq 10); do
  number=$((1000 + RANDOM % 9000))
  [ -e "/tmp/.X$number-lock" ] && continue
  : >"$scratch/display"
  Xvfb ":$number" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
  server=$!
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] || ! kill -0 "$server" 2>/dev/null && break
    sleep 0.1
  done
  if [ -s "$scratch/display" ] && kill -0 "$server" 2>/dev/null; then
    started+=("$server")
    display=$number
    break
  fi
  kill "$server" 2>/dev/null || true
done
[ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$display
# -noreset: by default the server resets when its last client leaves, and a client that connects
# during the reset is refused; dbus-launch below is such a passing client. Wait until one is served.
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb takes no clients" >&2; exit 1; }

eval "$(dbus-launch --sh-syntax)"
started+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
started+=($!)

# Russian regional settings, read by Qt from the environment.
unset LC_ALL LC_NUMERIC LC_TIME LANGUAGE
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=ru_RU.UTF-8
"$program" "$@" >"$scratch/program.log" 2>&1 &
program_pid=$!
started+=("$program_pid")

status=0
/usr/bin/python3 "$check" "$program_pid" "$HOME" || status=$?
# The check ends with the program's own exit, which must be a clean one.
if [ "$status" -eq 0 ]; then
  wait "$program_pid" || { status=$?; echo "the program ended with status $status" >&2; }
fi
if [ "$status" -ne 0 ]; then
  for log in program xvfb at-spi; do
    echo "--- $log output" >&2
    cat "$scratch/$log.log" >&2
  done
fi
exit "$status"
