#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The scene's picture in Chromium against Mesa's: captures the frames with
# the desktop build on a private Xvfb, builds the replay page with em++ and
# compares in headless Chromium (picture.py). Skips (77) where Emscripten,
# Chromium, its driver or Selenium is missing: scripts/install-deps.sh browser.
#   picture.sh CAPTURE_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
capture=$1

for tool in em++ chromium chromedriver; do
  if ! command -v "$tool" >/dev/null; then
    echo "picture: $tool is missing; skipped"
    exit 77
  fi
done
if ! python3 -c 'import selenium' 2>/dev/null; then
  echo "picture: python3-selenium is missing; skipped"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/captures" "$work/replay"
"$source_dir/scripts/with-xvfb.sh" -- "$capture" "$work/captures"

gl=$source_dir/src/os_services/web/gl
em++ -std=c++20 -Wall -Wextra -Werror -O2 -I"$gl" "$gl"/*.cpp "$here/Replay.cpp" "$here/ReplayPage.cpp" \
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH \
  -sEXPORTED_FUNCTIONS=_dunrel_replay,_malloc,_free -sEXPORTED_RUNTIME_METHODS=HEAPU8,UTF8ToString \
  -o "$work/replay/replay.js"

python3 "$here/picture.py" "$work/captures" "$work/replay"
