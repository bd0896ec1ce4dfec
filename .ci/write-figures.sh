#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes docs/figures.md, the figures that the README and docs/ quote, from
# the run of .ci/run that calls it: the fresh roots' figures (figures.sh),
# the Windows files it built on this machine, and how long it took. No figure
# in the documents is typed by hand; each run of .ci/run writes this file
# again, and a contributor commits what it wrote.
#   write-figures.sh ROOT_FIGURES SECONDS
set -euo pipefail
roots=${1:?usage: write-figures.sh ROOT_FIGURES SECONDS}
seconds=${2:?usage: write-figures.sh ROOT_FIGURES SECONDS}
cd "$(dirname "$0")/.."
mkdir -p docs

size() { stat -c %s "$1"; }
{
  scripts/generated-by.sh docs/figures.md .ci/run Figures
  echo "It ran with \`JOBS=$JOBS\`. Every size, package count and time that the README and docs/ quote is here"
  echo "or in [bench-figures.md](bench-figures.md)."
  echo
  echo "## What each step installs on a fresh Debian"
  echo
  echo "Each root is a fresh \`debootstrap --variant=minbase\` with \`make\` and \`git\` (\`debian12\`, \`debian13\`),"
  echo "or bare for the roots that the \`.deb\` is installed into (\`install12\`, \`install13\`). The steps ran in"
  echo "the order shown; each line counts only what that step added."
  echo
  cat "$roots"
  echo
  echo "## The Windows files, built on this machine"
  echo
  echo "| File | Bytes |"
  echo "|---|---|"
  for file in build-windows/dunrel.exe build-windows/dunrel.exe.debug build-windows/dunrel-*-win64.zip \
    build-windows/dunrel-*-win64.exe; do
    echo "| \`$(basename "$file")\` | $(size "$file") |"
  done
  echo
  echo "\`build-windows/wine-prefix\`, the tests' Wine prefix: $(du -sm build-windows/wine-prefix | cut -f1) MiB."
  echo
  echo "## CI"
  echo
  echo "\`.ci/run\` took $((seconds / 60)) min $((seconds % 60)) s."
} >docs/figures.md.new
mv docs/figures.md.new docs/figures.md
echo "Wrote docs/figures.md."
