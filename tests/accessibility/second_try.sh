#!/usr/bin/env bash
# Runs a screen-reader check, and once more when it fails: Orca in Chromium now and then stops
# answering in the middle of a session (its debug log simply ends) or reads the whole page aloud as
# it loads, which is Orca's timing, not the page's. Two failures in a row fail the test, and the
# output of both runs is kept.
"$@" && exit 0
echo "--- the first run failed; a second run, on a desktop and a bus of its own:" >&2
exec "$@"
