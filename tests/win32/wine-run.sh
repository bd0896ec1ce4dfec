#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a cross-built Windows program under Wine on a private Xvfb, in the
# Wine prefix of the test run (WINEPREFIX), and ends it at a deadline.
#   wine-run.sh program.exe [argument]...
# The prefix's server and its desktop process are shared by every program of
# the prefix and keep the display of the first one: the runs of one prefix
# take turns, and each ends the server before its display goes.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${WINEPREFIX:?wine-run.sh: WINEPREFIX is not set}"
[[ -f "$WINEPREFIX/system.reg" ]] || { echo "wine-run.sh: no Wine prefix at $WINEPREFIX" >&2; exit 1; }
# No .NET or HTML engine: Wine would offer to download them.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
deadline=${DUNREL_WINE_DEADLINE:-240}

if [[ "${1:-}" == --on-display ]]; then
  shift
  timeout -k 5 "$deadline" /usr/lib/wine/wine64 "$@"
  status=$?
  [[ $status -eq 124 ]] && echo "wine-run.sh: $1 did not end within ${deadline} s" >&2
  timeout 30 /usr/lib/wine/wineserver -k 2>/dev/null
  timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null
  exit $status
fi
exec "$here/../../scripts/with-xvfb.sh" -s "${DUNREL_WINE_SCREEN:-1280x1024x24}" -- "$0" --on-display "$@"
