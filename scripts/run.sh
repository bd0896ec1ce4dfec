#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the program. Without a display it runs it on a private virtual one for
# a few seconds, saves a screenshot beside the binary and quits it with Q.
set -euo pipefail
binary=$1

if [[ -n "${DISPLAY:-}" ]]; then
  exec "$binary"
fi

here=$(cd "$(dirname "$0")" && pwd)
shot="$(dirname "$binary")/dunrel.png"
echo "No display: running Dunrel on a private virtual display for a few seconds."
"$here/with-xvfb.sh" -s 1280x1024x24 -- bash -c '
  set -euo pipefail
  "$1" & pid=$!
  # The screenshot once the picture has changed 60 times, about as long as
  # the readout takes to show its first rate: counted in frames, not time,
  # however slowly the start goes here.
  last="" frames=0 deadline=$((SECONDS + 30))
  while ((frames < 60)); do
    if ((SECONDS > deadline)) || ! kill -0 $pid 2>/dev/null; then
      kill $pid 2>/dev/null || true
      echo "Dunrel drew no moving picture." >&2
      exit 1
    fi
    now=$(import -window root -depth 8 rgb:- | md5sum)
    [[ -n "$last" && "$now" != "$last" ]] && frames=$((frames + 1))
    last=$now
  done
  import -window root "$2"
  xdotool key q
  for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then kill $pid; echo "Dunrel did not quit on Q." >&2; exit 1; fi
  wait $pid
' _ "$binary" "$shot"
echo "Screenshot saved as $shot; Dunrel quit cleanly."
