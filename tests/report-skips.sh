#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one test entry's command. A run that passed but skipped a case
# (GoogleTest's SKIPPED line, unittest's "OK (skipped=N)") ends with status
# 77, which ctest shows as skipped (SKIP_RETURN_CODE); a failure keeps its
# own status, so a skip never hides one.
set -uo pipefail
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
if [[ $status -eq 0 ]] && grep -qE '^\[  SKIPPED \] |^OK \(skipped=' "$out"; then
  exit 77
fi
exit "$status"
