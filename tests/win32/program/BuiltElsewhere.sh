#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dunrel.exe and its debug file are the same bytes whatever folder they are
# built in: the source is copied to a folder of another depth and built there
# alone, as make windows builds it, dated by the time stamp of the program
# under test, and both files are compared byte for byte. The copy's PE time
# stamp must be that SOURCE_DATE_EPOCH, so the date comes from it, not the clock.
#   BuiltElsewhere.sh SOURCE PROGRAM BUILD_TYPE
set -euo pipefail
source=$1 program=$2 build_type=$3

# The PE header's place is at 0x3c; its time stamp 8 bytes into it.
pe_time_stamp() {
  local header
  header=$(od -An -tu4 -j 60 -N 4 "$1" | tr -d ' ')
  od -An -tu4 -j $((header + 8)) -N 4 "$1" | tr -d ' '
}

work=$(mktemp -d "${TMPDIR:-/tmp}/dunrel-elsewhere.XXXXXX")
trap 'rm -rf "$work"' EXIT
tree=$work/another/folder/dunrel
mkdir -p "$tree"
tar -C "$source" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$tree" -xf -

export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(pe_time_stamp "$program")
cmake -S "$tree" -B "$tree/build-windows" -DCMAKE_BUILD_TYPE="$build_type" -DBUILD_TESTING=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/MingwW64Toolchain.cmake" >/dev/null
cmake --build "$tree/build-windows" -j 2 --target dunrel >/dev/null
copy=$tree/build-windows/dunrel.exe

status=0
stamp=$(pe_time_stamp "$copy")
if [[ "$stamp" != "$SOURCE_DATE_EPOCH" ]]; then
  echo "the copy's PE time stamp is $stamp, not SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"
  status=1
fi
for suffix in "" .debug; do
  if ! cmp -s "$program$suffix" "$copy$suffix"; then
    echo "dunrel.exe$suffix differs when built in $tree (offset, bytes here and there, octal):"
    cmp -l "$program$suffix" "$copy$suffix" | head -n 8
    status=1
  fi
done
((status == 0)) && echo "dunrel.exe and dunrel.exe.debug built in $tree are the same bytes" \
  "($(stat -c %s "$copy") and $(stat -c %s "$copy.debug") bytes, time stamp $stamp)"
exit $status
