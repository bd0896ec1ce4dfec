#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the Debian mirror that this machine's own apt sources use for a suite
# (bookworm unless named), from deb822 .sources files or classic list lines.
#   debian-mirror.sh [SUITE]
set -euo pipefail
suite=${1:-bookworm}
dir=/etc/apt

# deb822: blank-line separated stanzas; take the first "deb" stanza that
# names the suite.
for file in "$dir"/sources.list.d/*.sources; do
  [[ -e "$file" ]] || continue
  uri=$(awk -v suite="$suite" '
    function done() {
      if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") && uris != "" && !found) {
        split(uris, u, " "); print u[1]; found = 1
      }
      types = suites = uris = ""
    }
    /^[ \t]*#/ { next }
    /^[ \t]*$/ { done(); next }
    { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "") }
    key == "types" { types = $0 } key == "suites" { suites = $0 } key == "uris" { uris = $0 }
    END { done() }' "$file")
  if [[ -n "$uri" ]]; then
    echo "$uri"
    exit 0
  fi
done

# Classic one-line form: deb [options] URI SUITE COMPONENT...
for file in "$dir"/sources.list "$dir"/sources.list.d/*.list; do
  [[ -e "$file" ]] || continue
  uri=$(sed -E 's/\[[^]]*\]//' "$file" | awk -v suite="$suite" '$1 == "deb" && $3 == suite { print $2; exit }')
  if [[ -n "$uri" ]]; then
    echo "$uri"
    exit 0
  fi
done

echo "debian-mirror.sh: no apt source names the suite $suite" >&2
exit 1
