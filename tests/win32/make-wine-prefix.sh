#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes a fresh 64-bit Wine prefix for a test run, set for unattended tests:
# windows close at once without a window manager, and a crashing program
# ends instead of waiting in the debugger.
#   make-wine-prefix.sh PREFIX
set -euo pipefail
prefix=${1:?usage: make-wine-prefix.sh PREFIX}
wine=/usr/lib/wine/wine64
rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
timeout 120 "$wine" wineboot -i >/dev/null 2>&1 || { echo "make-wine-prefix.sh: wineboot failed" >&2; exit 1; }
timeout 60 "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
timeout 60 "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
  /v Debugger /d false /f >/dev/null
# The registry reaches the prefix's files when the server ends.
timeout 60 /usr/lib/wine/wineserver -w
grep -q '"Managed"="N"' "$prefix/user.reg" || { echo "make-wine-prefix.sh: settings not saved" >&2; exit 1; }
