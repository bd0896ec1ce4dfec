#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# and only those that are missing.
set -euo pipefail

packages=(
  gcc g++ cmake make
  libfltk1.3-dev fluid libx11-dev
  libgl-dev libglu1-mesa-dev libglx-dev libgl1-mesa-dri
  fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  # The private display: Xvfb, its keyboard maps, input and screenshots.
  xvfb xauth xkb-data x11-xkb-utils x11-utils xdotool imagemagick
)
if [[ "${1:-}" == "--test" ]]; then
  # End-to-end runs need a real window manager and a comma locale; the suite
  # is Python and closes windows through the window manager with wmctrl;
  # weston with Xwayland is the Wayland desktop it is tried under.
  packages+=(openbox locales-all python3 python3-numpy wmctrl weston xwayland)
elif [[ "${1:-}" == "--windows" ]]; then
  # The Windows build: mingw-w64 with POSIX threads (for std::thread), and
  # Wine to run its tests; without recommends the loader is /usr/lib/wine/wine64.
  packages+=(g++-mingw-w64-x86-64-posix wine64)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root with:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
