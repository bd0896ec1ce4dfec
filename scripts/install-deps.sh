#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that a command needs, and only those missing.
#   install-deps.sh [GROUP]...         GROUP: build (the default), headless, test, package, windows, web, browser, ci, format
#   install-deps.sh --list [GROUP]...  prints the groups' packages, installs nothing
# As root it installs them; otherwise through sudo; without sudo it prints one
# command for root to run, which also covers every other group that make run,
# make test and make package need, and fails.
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
# names fluid, so the build needs it too; gettext compiles and checks the
# translations; librsvg draws the icon from its SVG.
build=(
  gcc
  g++
  cmake
  make
  libfltk1.3-dev
  fluid
  libx11-dev
  libxrandr-dev
  libfontconfig-dev
  libgl-dev
  libglu1-mesa-dev
  libglx-dev
  libgl1-mesa-dri
  fonts-liberation
  gettext
  librsvg2-bin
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
# with Xwayland is the Wayland desktop it is tried under; awesome is the
# window manager that wants full screen asked for once the window is mapped;
# xrandr lays out the monitors of a screen, and xrdb (both in
# x11-xserver-utils) sets the X resources of a high-density screen; gdb
# writes the threads' backtraces of a program that fails to end in time. Xvnc
# (tigervnc-standalone-server) is the server whose size xrandr changes under
# the program, with xfwm4, mutter and icewm as the desktops around it; xfwm4
# and mutter want a session bus (dbus-run-session, in dbus-daemon).
test=(
  libgtest-dev
  libgmock-dev
  openbox
  awesome
  x11-xserver-utils
  wmctrl
  python3
  python3-numpy
  locales
  weston
  xwayland
  gdb
  tigervnc-standalone-server
  xfwm4
  mutter
  icewm
  dbus-daemon
)
test=("${build[@]}" "${headless[@]}" "${test[@]}")
# CPack's .deb: dpkg-shlibdeps reads the Depends off the binary, found by
# file; ImageMagick scales the icon to the theme's sizes.
package=(
  dpkg-dev
  file
  imagemagick
)
package=("${build[@]}" "${package[@]}")
# The Windows build: mingw-w64 with POSIX threads (for std::thread), and Wine
# to run its tests; without recommends the loader is /usr/lib/wine/wine64.
# The end-to-end cases under Wine are Python, compare pixels with numpy and
# make their comma locale from the locale sources. The cross-built unit tests
# build GoogleTest from its sources in /usr/src/googletest; gettext compiles
# the catalogs built into the program. NSIS makes the installer, librsvg the
# icon's images and ImageMagick (in headless) the .ico of them. Under Wine
# the dialog face comes from fontconfig: Liberation Sans has the Linux half's widths, and URW's Nimbus
# Sans, a face of the same widths, a 13-pixel line at 9 pixels, which
# Liberation Sans has at no size. Xvnc is the X server whose size a display
# mode change alters, and xrandr (x11-xserver-utils) tells its new size.
windows=(
  g++-mingw-w64-x86-64-posix
  wine64
  fonts-liberation
  fonts-urw-base35
  googletest
  nsis
  cmake
  make
  python3
  python3-numpy
  locales
  gettext
  librsvg2-bin
  tigervnc-standalone-server
  x11-xserver-utils
)
windows=("${windows[@]}" "${headless[@]}")
# The page: Emscripten (3.1.6 on Debian 12, 3.1.69 on Debian 13; both build
# it), gettext for the catalog built in, Liberation Sans shipped with the
# page, librsvg for the page's icon drawn from its SVG, and Python to serve it.
web=(
  emscripten
  cmake
  make
  gettext
  librsvg2-bin
  fonts-liberation
  python3
)
# The page's tests in a real browser: Chromium driven through WebDriver,
# screenshots read with Pillow and compared with numpy.
browser=(
  chromium
  chromium-driver
  python3-selenium
  python3-numpy
  python3-pil
)
browser=("${web[@]}" "${browser[@]}")
# What .ci/run needs itself: fresh Debian roots and the validators of the
# installed desktop entry and metainfo.
ci=(
  debootstrap
  desktop-file-utils
  appstream
  git
)

# The formatting check's one clang-format, the version Debian 12 packages.
format=(
  clang-format-14
)

# packages_of GROUP...: the groups' packages, each once, into packages.
packages_of() {
  local group p
  packages=()
  for group in "$@"; do
    case "$group" in
      build | headless | test | package | windows | web | browser | ci | format) ;;
      *) echo "install-deps.sh: unknown group '$group'" >&2; exit 2 ;;
    esac
    declare -n names=$group
    for p in "${names[@]}"; do
      [[ " ${packages[*]} " == *" $p "* ]] || packages+=("$p")
    done
  done
}

# missing_of: those of packages that are not installed, into missing.
missing_of() {
  local p status
  missing=()
  for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
  done
}

packages_of "$@"

if $list; then
  echo "${packages[*]}"
  exit 0
fi

missing_of
[[ ${#missing[@]} -eq 0 ]] && exit 0

# One command, run as it stands or printed as it stands. The lock timeout
# waits for another apt or an unattended upgrade instead of failing.
apt="apt-get -o DPkg::Lock::Timeout=300"
apt_command() { echo "$apt update && DEBIAN_FRONTEND=noninteractive $apt install -y --no-install-recommends ${missing[*]}"; }

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages: ${missing[*]}" >&2
  # Root is asked once: for everything the README's commands (make run, make
  # test, make package) need, not only this one's.
  packages_of "$@" build headless test package
  missing_of
  echo "There is no sudo here: install them, with what make run, make test and make package need, as root with" >&2
  echo "  $(apt_command)" >&2
  echo "and run this again." >&2
  exit 1
fi

echo "Installing ${#missing[@]} packages: ${missing[*]}"
echo "  $(apt_command)"
"${sudo[@]}" bash -c "$(apt_command)"
