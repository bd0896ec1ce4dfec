#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The figures of packages and sizes read off the fresh roots that
# fresh-roots.sh made, as Markdown for docs/figures.md: what each step
# installed on each root (the packages new since the step before, and their
# installed size as dpkg counts it), and the size of each package built.
#   figures.sh WORK ROOT...    WORK holds the roots and their snapshots
set -euo pipefail
work=${1:?usage: figures.sh WORK ROOT...}
shift

echo "| Root | Step | Packages it installed | Their installed size |"
echo "|---|---|---|---|"
for root in "$@"; do
  release=$(. "$work/$root/etc/os-release" && echo "$PRETTY_NAME")
  previous=
  for snapshot in "$work/$root.packages/"*; do
    label=$(head -n 1 "$snapshot" | sed 's/^# //')
    if [[ -n "$previous" ]]; then
      # Packages in this snapshot and not in the one before, and their size
      # (dpkg's KiB; MB here are 10^6 bytes, as apt says them).
      awk -v root="$root ($release)" -v label="$label" 'FNR == 1 { next } NR == FNR { had[$1] = 1; next }
           !($1 in had) { n++; kb += $2 }
           END { printf "| %s | %s | %d | %.0f MB |\n", root, label, n, kb * 1024 / 1e6 }' "$previous" "$snapshot"
    fi
    previous=$snapshot
  done
done
echo
echo "| Package | Built on | Bytes |"
echo "|---|---|---|"
for package in "$work"/*/root/dunrel/build/dunrel_*.deb "$work"/*/root/dunrel/build/dunrel-dbgsym_*.ddeb; do
  [[ -e "$package" ]] || continue
  echo "| $(basename "$package") | $(echo "$package" | sed "s|^$work/||; s|/.*||") | $(stat -c %s "$package") |"
done
