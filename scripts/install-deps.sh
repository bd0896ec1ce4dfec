#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that a command needs, and only those missing.
#   install-deps.sh [GROUP]...         GROUP: build (the default), headless, test, package, windows, ci
#   install-deps.sh --list [GROUP]...  prints the groups' packages, installs nothing
# As root it installs them; otherwise through sudo; without sudo it prints the
# one command that it would have run, for root to run, and fails.
# Debian 12 and Debian 13 know every name here alike: Debian 13's renames for
# 64-bit time (libfltk1.3t64 and the like) are of run-time libraries, which
# the -dev packages bring and dpkg-shlibdeps names in the .deb; g++ is GCC 12
# or 14; wine64 holds the loader on both, Wine 8 or 10.
set -euo pipefail

list=false
if [[ "${1:-}" == "--list" ]]; then
  list=true
  shift
fi
[[ $# -gt 0 ]] || set -- build

# One package per line in each group.
# Building the program, and what it loads when it runs: Mesa's drivers and the
# metric-compatible fonts its panels are laid out for. FLTK's CMake package
# names fluid, so the build needs it too.
build=(
  gcc
  g++
  cmake
  make
  libfltk1.3-dev
  fluid
  libx11-dev
  libfontconfig-dev
  libgl-dev
  libglu1-mesa-dev
  libglx-dev
  libgl1-mesa-dri
  fonts-liberation
)
# A private display for runs without one: Xvfb, its keyboard maps, input
# and screenshots.
headless=(
  xvfb
  xauth
  xkb-data
  x11-xkb-utils
  x11-utils
  xdotool
  imagemagick
)
# The tests, on top of build and headless. The end-to-end suite is Python,
# closes windows through a window manager with wmctrl and makes its comma
# locale from the locale sources; it compares pixels with numpy, and weston
# with Xwayland is the Wayland desktop it is tried under.
test=(
  libgtest-dev
  libgmock-dev
  openbox
  wmctrl
  python3
  python3-numpy
  locales
  weston
  xwayland
)
test=("${build[@]}" "${headless[@]}" "${test[@]}")
# CPack's .deb: dpkg-shlibdeps reads the Depends off the binary, found by file.
package=(
  dpkg-dev
  file
)
package=("${build[@]}" "${package[@]}")
# The Windows build: mingw-w64 with POSIX threads (for std::thread), and Wine
# to run its tests; without recommends the loader is /usr/lib/wine/wine64.
# The end-to-end cases under Wine are Python, compare pixels with numpy and
# make their comma locale from the locale sources. The cross-built unit tests
# build GoogleTest from its sources in /usr/src/googletest. Under Wine the
# dialog face comes from fontconfig: Liberation Sans has the Linux half's
# widths, and URW's Nimbus Sans, a face of the same widths, a 13-pixel line
# at 9 pixels, which Liberation Sans has at no size.
windows=(
  g++-mingw-w64-x86-64-posix
  wine64
  fonts-liberation
  fonts-urw-base35
  googletest
  cmake
  make
  python3
  python3-numpy
  locales
)
windows=("${windows[@]}" "${headless[@]}")
# What .ci/run needs itself: fresh Debian roots and the validators of the
# installed desktop entry and metainfo.
ci=(
  debootstrap
  desktop-file-utils
  appstream
  git
)

packages=()
for group in "$@"; do
  case "$group" in
    build | headless | test | package | windows | ci) ;;
    *) echo "install-deps.sh: unknown group '$group'" >&2; exit 2 ;;
  esac
  declare -n names=$group
  for p in "${names[@]}"; do
    [[ " ${packages[*]} " == *" $p "* ]] || packages+=("$p")
  done
done

if $list; then
  echo "${packages[*]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# One command, run as it stands or printed as it stands. The lock timeout
# waits for another apt or an unattended upgrade instead of failing.
apt="apt-get -o DPkg::Lock::Timeout=300"
command="$apt update && DEBIAN_FRONTEND=noninteractive $apt install -y --no-install-recommends ${missing[*]}"

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "There is no sudo here: install them as root with" >&2
  echo "  $command" >&2
  echo "and run this again." >&2
  exit 1
fi

echo "Installing ${#missing[@]} packages: ${missing[*]}"
echo "  $command"
"${sudo[@]}" bash -c "$command"
