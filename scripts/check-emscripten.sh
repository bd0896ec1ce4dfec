#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes sure make web has an Emscripten that builds the page: the one on the
# PATH if it is new enough, else Debian's, installed with the other packages
# of the groups given (install-deps.sh web ...). Debian 12's 3.1.6 is the
# oldest that builds it; with an older one it stops with one line.
#   check-emscripten.sh GROUP...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
minimum=3.1.6

version() {
  command -v em++ >/dev/null || return 0
  em++ --version 2>/dev/null | sed -n '1s/^[^0-9]*\([0-9][0-9.]*\).*/\1/p' || true
}
new_enough() { [[ -n "$1" && "$(printf '%s\n%s\n' "$minimum" "$1" | sort -V | head -n 1)" == "$minimum" ]]; }
too_old() {
  echo "make web needs Emscripten $minimum or newer, which Debian 12 and Debian 13 package; $1. Build the page on Debian 13." >&2
  exit 1
}

release=$(. /etc/os-release 2>/dev/null && echo "${ID:-}:${VERSION_ID:-}")
if ! new_enough "$(version)" && [[ "$release" =~ ^debian:[0-9]+$ && ${release#debian:} -lt 12 ]]; then
  too_old "this is Debian ${release#debian:}, whose Emscripten is older"
fi
"$here/install-deps.sh" "$@"
found=$(version)
new_enough "$found" || too_old "the em++ here is ${found:-missing}"
