#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's figures of packages and sizes, read off the fresh roots that
# fresh-roots.sh made: what each make command installed (apt's history, in
# the order the commands ran), its installed size as apt counts it, and the
# size of the .deb.
#   figures.sh WORK    WORK holds the roots run-first, test-first and install
set -euo pipefail
work=${1:?usage: figures.sh WORK}

# installs ROOT N: the packages of the root's Nth apt-get install, one a line.
installs() {
  awk -v n="$2" '/^Install: /{ if (++i == n) { sub(/^Install: /, ""); gsub(/\([^)]*\)/, ""); gsub(/, */, "\n"); print } }' \
    "$1/var/log/apt/history.log" 2>/dev/null | sed 's/ *$//' | grep . || true
}

# figure ROOT N: "P packages, S MB" for that install (apt's MB: 10^6 bytes).
figure() {
  local packages
  packages=$(installs "$1" "$2")
  if [[ -z "$packages" ]]; then
    echo "nothing"
    return
  fi
  dpkg-query --admindir="$1/var/lib/dpkg" -W -f='${Package}:${Architecture} ${Installed-Size}\n' |
    awk 'NR == FNR { want[$1] = 1; next } ($1 in want) { n++; kb += $2 }
         END { printf "%d packages, %.0f MB\n", n, kb * 1024 / 1e6 }' <(echo "$packages") -
}

deb=$(ls "$work/run-first/root/dunrel/build/"dunrel_*.deb)
echo "Figures of this run (fresh minimal $(. "$work/run-first/etc/os-release" && echo "$PRETTY_NAME") roots with make and git):"
echo "  make run first: $(figure "$work/run-first" 1)"
echo "  make test after it: $(figure "$work/run-first" 2) more"
echo "  make package after both: $(figure "$work/run-first" 3) more"
echo "  make test first: $(figure "$work/test-first" 1)"
echo "  make run after it: $(figure "$work/test-first" 2) more"
echo "  $(basename "$deb"): $(stat -c %s "$deb") bytes; into a fresh root it brings $(figure "$work/install" 1)"
