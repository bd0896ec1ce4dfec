#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's figures of packages and sizes, read off the fresh roots that
# fresh-roots.sh made: what each step installed on each root (the packages
# new since the step before, and their installed size as dpkg counts it), and
# the size of each .deb.
#   figures.sh WORK ROOT...    WORK holds the roots and their snapshots
set -euo pipefail
work=${1:?usage: figures.sh WORK ROOT...}
shift

for root in "$@"; do
  release=$(. "$work/$root/etc/os-release" && echo "$PRETTY_NAME")
  echo "Figures of root $root (fresh minimal $release with make and git, or bare for an install root):"
  previous=
  for snapshot in "$work/$root.packages/"*; do
    label=$(head -n 1 "$snapshot" | sed 's/^# //')
    if [[ -n "$previous" ]]; then
      # Packages in this snapshot and not in the one before, and their size
      # (dpkg's KiB; MB here are 10^6 bytes, as apt says them).
      figure=$(awk 'FNR == 1 { next } NR == FNR { had[$1] = 1; next }
                    !($1 in had) { n++; kb += $2 }
                    END { printf "%d packages, %.0f MB", n, kb * 1024 / 1e6 }' "$previous" "$snapshot")
      echo "  $label: $figure"
    fi
    previous=$snapshot
  done
done
for deb in "$work"/*/root/dunrel/build/dunrel_*.deb; do
  [[ -e "$deb" ]] && echo "  $(basename "$deb") built on $(echo "$deb" | sed "s|^$work/||; s|/.*||"): $(stat -c %s "$deb") bytes"
done
