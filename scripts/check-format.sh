#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Holds the C and C++ sources to .clang-format with one pinned clang-format,
# Debian 12's: each version formats some constructs its own way, so a check
# with whatever version is at hand would pass on one machine and fail on
# the next.
#   check-format.sh          lists the files that differ, with the changes, and fails
#   check-format.sh --fix    formats every file in place
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=clang-format-14
if ! command -v "$clang_format" >/dev/null; then
  echo "check-format.sh: $clang_format is missing; scripts/install-deps.sh format installs it (Debian 12)" >&2
  exit 1
fi
# The entry-point tables (.inc) are the generator's output, not formatted.
mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h')

if [[ "${1:-}" == "--fix" ]]; then
  "$clang_format" -i "${files[@]}"
  echo "Formatted ${#files[@]} files with $("$clang_format" --version)."
  exit 0
fi

unformatted=()
for file in "${files[@]}"; do
  if ! "$clang_format" --dry-run --Werror "$file" 2>/dev/null; then
    unformatted+=("$file")
    diff -u "$file" <("$clang_format" "$file") --label "$file" --label "$file (formatted)" || true
  fi
done
if ((${#unformatted[@]})); then
  echo "check-format.sh: ${#unformatted[@]} files do not follow .clang-format: ${unformatted[*]}" >&2
  echo "make format formats them." >&2
  exit 1
fi
echo "${#files[@]} files checked with $("$clang_format" --version): all follow .clang-format."
