#!/usr/bin/env bash
# Runs a screen-reader check, and once more only when Orca stopped answering in the middle of the
# session (the check's status 75: Orca's debug log had stopped growing, orca_session.py), which is
# Orca's own fault, not the program's. Any other failure fails at once; a second stall fails too.
# The output of both runs is kept, and the second says that it is one.
stalled=75
"$@"
status=$?
[ "$status" -eq "$stalled" ] || exit "$status"
echo "--- Orca stopped answering in the first run: the check runs once more, on a desktop and a bus of its own (retried)"
exec "$@"
