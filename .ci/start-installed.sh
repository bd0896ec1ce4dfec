#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the installed dunrel from PATH on a private display, waits for its
# window and quits it with Q; fails unless it ends with status 0.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $(command -v dunrel) != /usr/bin/dunrel ]]; then
  echo "dunrel is not on PATH as /usr/bin/dunrel" >&2
  exit 1
fi
exec "$here/with-xvfb.sh" -- bash -c '
  set -uo pipefail
  dunrel & pid=$!
  for ((i = 0; ; i++)); do
    xdotool search --onlyvisible --name "Dunrel\$" >/dev/null && break
    if ! kill -0 $pid 2>/dev/null; then
      wait $pid
      echo "dunrel ended with status $? before its window came up" >&2
      exit 1
    fi
    if ((i == 200)); then
      kill $pid
      echo "dunrel showed no window within 20 s" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "Its window came up; pressing Q."
  xdotool key q
  for ((i = 0; i < 100; i++)); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    kill $pid
    echo "dunrel did not quit within 10 s of Q" >&2
    exit 1
  fi
  wait $pid
  status=$?
  echo "dunrel ended with status $status."
  exit $status
'
