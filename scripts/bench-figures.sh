#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs make bench and writes what it printed to docs/bench-figures.md, the
# figures docs/performance.md explains, marked with the date, the commit and
# the machine they came from. Nothing in it is typed by hand; run it again
# (make bench-figures) and commit the file to bring the figures up to date.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs
output=$(mktemp)
trap 'rm -f "$output"' EXIT
make bench | tee "$output"

{
  scripts/generated-by.sh docs/bench-figures.md "make bench-figures" "Benchmark figures"
  echo "What each line means: [performance.md](performance.md)."
  echo
  echo '```'
  # The figures only, from the bench's first line on: not the build before it.
  sed -n '/^Dunrel figures on /,$p' "$output"
  echo '```'
} >docs/bench-figures.md
echo "Wrote docs/bench-figures.md."
