#!/usr/bin/env bash
# appstreamcli validate on an AppStream metainfo file, pedantic, without looking up its web addresses.
#   validate_metainfo.sh FILE.metainfo.xml
set -euo pipefail
command -v appstreamcli >/dev/null || { echo "appstreamcli missing (package appstream)"; exit 1; }
appstreamcli validate --no-net --pedantic "$1"
