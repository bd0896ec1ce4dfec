#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a private Xvfb that this script starts and stops, so that
# nothing opens on the user's own display.
#   with-xvfb.sh [-s WIDTHxHEIGHTxDEPTH] [-a XVFB_ARG]... [--] command...
set -uo pipefail

size=1280x1024x24
xvfb_args=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    -s) size=$2; shift 2 ;;
    -a) xvfb_args+=("$2"); shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done

dir=$(mktemp -d)
cleanup() {
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export XAUTHORITY=$dir/Xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')

# Parallel runs race for display numbers; a server that cannot take its
# number exits at once, and the next number is tried.
for _ in $(seq 1 50); do
  n=$(( (RANDOM % 900) + 100 ))
  # The lock of a server that was killed stays behind: its number is free,
  # and Xvfb takes the number over. A live server of any user has its /proc.
  if [[ -e /tmp/.X$n-lock ]]; then
    owner=$(tr -dc '0-9' < /tmp/.X$n-lock 2>/dev/null)
    [[ -z "$owner" || -d /proc/$owner ]] && continue
  elif [[ -e /tmp/.X11-unix/X$n ]]; then
    continue
  fi
  : > "$XAUTHORITY"
  xauth -q -f "$XAUTHORITY" add ":$n" . "$cookie"
  Xvfb ":$n" -screen 0 "$size" -nolisten tcp -noreset -auth "$XAUTHORITY" "${xvfb_args[@]}" \
    >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then xvfb_pid=; break; fi
    if xdpyinfo -display ":$n" >/dev/null 2>&1; then break 2; fi
    sleep 0.05
  done
  [[ -n "$xvfb_pid" ]] && { kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=; }
done
if [[ -z "${xvfb_pid:-}" ]]; then
  echo "with-xvfb: could not start Xvfb" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

export DISPLAY=:$n
"$@"
exit $?
