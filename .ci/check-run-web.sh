#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# make run-web as a user runs it: it builds the page, serves it on localhost
# and prints the URL; the page, the program and its fonts are fetched from
# there as a browser fetches them, then the server is stopped.
set -euo pipefail
log=$(mktemp)
setsid make run-web >"$log" 2>&1 &
server=$!
trap 'kill -- -$server 2>/dev/null || true; rm -f "$log"' EXIT
url=""
for _ in $(seq 1 600); do
  url=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$log" | head -n 1 || true)
  [[ -n "$url" ]] && break
  kill -0 $server 2>/dev/null || { cat "$log" >&2; echo "check-run-web: make run-web ended without serving" >&2; exit 1; }
  sleep 0.5
done
[[ -n "$url" ]] || { cat "$log" >&2; echo "check-run-web: no URL printed" >&2; exit 1; }
python3 - "$url" <<'PY'
import sys, urllib.request
url = sys.argv[1]
for path, kind in [("", "text/html"), ("dunrel.js", "text/javascript"), ("dunrel.wasm", "application/wasm"),
                   ("fonts/LiberationSans-Regular.ttf", "font/ttf"), ("dunrel.png", "image/png")]:
    with urllib.request.urlopen(url + path) as reply:
        size = len(reply.read())
        got = reply.headers.get_content_type()
        if got != kind or size == 0:
            sys.exit(f"check-run-web: {url + path} came as {got}, {size} bytes")
print(f"make run-web served the page at {url}")
PY
