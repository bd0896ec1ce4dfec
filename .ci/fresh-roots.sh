#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's commands as a new user meets them, on fresh roots of Debian 12
# and Debian 13 (minbase, plus make and git), through chroot, with no display,
# from a clone of the commit: on Debian 12 make test first, then make run and
# make package; on Debian 13 make windows and make test-windows (Wine 10)
# first, then make run, make package and make test. The two releases run side
# by side. Each release's .deb goes into a fresh root of that release, and the
# installed program is started from PATH and quit with Q. A third Debian 13
# root builds the page (make web, make run-web) and tests it in Chromium
# beside them; Debian 12 builds and serves the page with its own Emscripten.
#   fresh-roots.sh [FIGURES]   also writes the figures of packages and sizes to FIGURES
set -euo pipefail
figures_out=${1:-/dev/null}
repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
# The machine's own mirror; Debian 13 from the same one, with the suite changed.
mirror=$("$repo/.ci/debian-mirror.sh" bookworm)
work=$(mktemp -d "${TMPDIR:-/tmp}/dunrel-roots.XXXXXX")

mounts=()
cleanup() {
  set +e
  local ok=true i pids
  # A debootstrap still running when this ends is stopped before anything goes.
  pids=$(jobs -p)
  if [[ -n "$pids" ]]; then
    kill $pids 2>/dev/null
    wait $pids 2>/dev/null
  fi
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || ok=false
  done
  # Never delete through a mount that is still there.
  if $ok && ! grep -q " $work/" /proc/mounts; then
    rm -rf --one-file-system "$work"
  else
    echo "fresh-roots: a mount did not go; $work is left in place" >&2
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

step() { echo "== $* ($((SECONDS / 60)) min $((SECONDS % 60)) s)"; }

bind() {
  mount --bind "$1" "$2"
  mounts+=("$2")
}

# make_root NAME SUITE [debootstrap option]...: a fresh minimal root, its log beside it.
make_root() {
  local root=$work/$1 suite=$2
  shift 2
  if ! debootstrap --variant=minbase "$@" "$suite" "$root" "$mirror" >"$root.log" 2>&1; then
    echo "fresh-roots: debootstrap of root $(basename "$root") ($suite) failed:" >&2
    tail -n 30 "$root.log" >&2
    return 1
  fi
}

# enter_root NAME: binds what chroot needs. The root is a mount point of its
# own, so that tests may make private mount namespaces inside it.
enter_root() {
  local root=$work/$1 dir
  bind "$root" "$root"
  for dir in proc sys dev dev/pts dev/shm; do
    bind "/$dir" "$root/$dir"
  done
}

# in_root NAME COMMAND: runs a bash command as root in a clean environment.
in_root() {
  chroot "$work/$1" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    JOBS="$jobs" WERROR=ON bash -euo pipefail -c "$2"
}

# snapshot NAME LABEL: the root's installed packages after a step, which
# figures.sh turns into what each step installed.
snapshot() {
  local dir=$work/$1.packages n
  mkdir -p "$dir"
  n=$(find "$dir" -type f | wc -l)
  {
    echo "# $2"
    dpkg-query --admindir="$work/$1/var/lib/dpkg" -W -f='${Package}:${Architecture} ${Installed-Size}\n'
  } >"$dir/$(printf %02d "$n")"
}

# make_run NAME: make run, which must leave a screenshot with a picture in it.
make_run() {
  step "make run on root $1, commit $commit"
  in_root "$1" 'cd /root/dunrel && make run'
  snapshot "$1" "make run"
  local colours
  colours=$(in_root "$1" 'identify -format %k /root/dunrel/build/dunrel.png')
  if ((colours < 100)); then
    echo "fresh-roots: the screenshot of make run has only $colours colours: nothing was drawn" >&2
    return 1
  fi
  echo "The screenshot of make run has $colours distinct colours."
}

# skipped NAME BUILD: every test of a suite that skipped on the root and why,
# so that a skip cannot pass unseen.
skipped() {
  local found
  found=$(grep -h -E '\.\.\. skipped|^\[  SKIPPED \] [^ ]+$' \
    "$work/$1/root/dunrel/$2/Testing/Temporary/LastTest.log" | sort -u || true)
  if [[ -n "$found" ]]; then
    printf 'Skipped in %s on root %s:\n%s\n' "$2" "$1" "$found"
  else
    echo "No test in $2 skipped on root $1."
  fi
}

make_test() {
  step "make test on root $1"
  in_root "$1" 'cd /root/dunrel && make test'
  snapshot "$1" "make test"
  skipped "$1" build-test
}

make_package() {
  step "make package on root $1"
  in_root "$1" 'cd /root/dunrel && make package'
  snapshot "$1" "make package"
}

make_windows() {
  step "make windows on root $1"
  in_root "$1" 'cd /root/dunrel && make windows'
  snapshot "$1" "make windows"
  step "make test-windows on root $1"
  in_root "$1" 'cd /root/dunrel && make test-windows'
  snapshot "$1" "make test-windows"
  skipped "$1" build-windows
}

# install_deb FROM INTO: the .deb built on root FROM, installed into root INTO,
# validated, and the installed program started from PATH and quit with Q.
install_deb() {
  local deb
  deb=$(cd "$work/$1/root/dunrel/build" && ls dunrel_*.deb)
  cp "$work/$1/root/dunrel/build/$deb" "$work/$2/tmp/"
  step "apt-get install ./$deb on root $2"
  local apt='apt-get -o DPkg::Lock::Timeout=300 -q'
  in_root "$2" "cd /tmp && $apt update >/dev/null && DEBIAN_FRONTEND=noninteractive $apt install -y --no-install-recommends ./$deb"
  snapshot "$2" "the .deb"

  step "desktop-file-validate and appstreamcli validate on what it installed on root $2"
  desktop-file-validate "$work/$2/usr/share/applications/dunrel.desktop"
  appstreamcli validate --no-net "$work/$2/usr/share/metainfo/"*.metainfo.xml
  test -s "$work/$2/usr/share/icons/hicolor/128x128/apps/dunrel.png"
  test -s "$work/$2/usr/share/locale/en/LC_MESSAGES/dunrel.mo"

  step "dunrel from PATH on a private display on root $2, quit with Q"
  # The tools that drive it come after the package, so they cannot supply
  # anything the package itself lacks.
  in_root "$2" "DEBIAN_FRONTEND=noninteractive $apt install -y --no-install-recommends \
    $("$repo/scripts/install-deps.sh" --list headless) >/dev/null"
  mkdir "$work/$2/tmp/ci"
  cp "$repo/scripts/with-xvfb.sh" "$repo/.ci/start-installed.sh" "$work/$2/tmp/ci/"
  in_root "$2" /tmp/ci/start-installed.sh
  "$repo/.ci/check-package.sh" "$work/$1" "$work/$2"
}

# make web and make run-web on Debian 12, with its Emscripten 3.1.6.
web_on_debian12() {
  step "make web on root debian12"
  in_root debian12 'cd /root/dunrel && make web'
  snapshot debian12 "make web"
  step "make run-web on root debian12"
  in_root debian12 'cd /root/dunrel && .ci/check-run-web.sh'
}

# The page on a root of its own: make web and make run-web as a new user
# meets them, then the page's tests in Chromium, and the browser's picture
# against Mesa's.
web13() {
  step "make web on root web13"
  in_root web13 'cd /root/dunrel && make web'
  snapshot web13 "make web"
  step "make run-web on root web13"
  in_root web13 'cd /root/dunrel && .ci/check-run-web.sh'
  step "make test-web on root web13"
  in_root web13 'cd /root/dunrel && make test-web'
  snapshot web13 "make test-web"
  skipped web13 build-emscripten
  step "the browser's picture against Mesa's on root web13"
  in_root web13 'cd /root/dunrel && scripts/install-deps.sh test >/dev/null &&
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DDUNREL_WERROR=ON >/dev/null &&
    cmake --build build-test -j "$JOBS" --target dunrel_scene_capture test_web_gl >/dev/null &&
    cd build-test && ctest --output-on-failure -R "^(web_picture|os_services/web)$"'
  skipped web13 build-test
}

debian12() {
  make_test debian12
  make_run debian12
  make_package debian12
  install_deb debian12 install12
  web_on_debian12
}

debian13() {
  make_windows debian13
  make_run debian13
  make_package debian13
  install_deb debian13 install13
  make_test debian13
}

# The four roots are made at once: that is mostly downloading and unpacking.
step "debootstrap --variant=minbase from $mirror: bookworm roots debian12 (make, git) and install12, trixie roots debian13 and web13 (make, git) and install13"
pids=()
make_root debian12 bookworm --include=make,git & pids+=($!)
make_root install12 bookworm & pids+=($!)
make_root debian13 trixie --include=make,git & pids+=($!)
make_root install13 trixie & pids+=($!)
make_root web13 trixie --include=make,git & pids+=($!)
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
((failed == 0)) || exit 1

commit=$(git -C "$repo" rev-parse HEAD)
for name in debian12 debian13 web13; do
  enter_root $name
  git clone -q --no-checkout "$repo" "$work/$name/root/dunrel"
  git -C "$work/$name/root/dunrel" checkout -q --detach "$commit"
done
enter_root install12
enter_root install13
for name in debian12 install12 debian13 install13 web13; do snapshot $name "debootstrap"; done

# The three roots side by side, each into a log of its own, shown when it ends.
releases=(debian12 debian13 web13)
pids=()
for release in "${releases[@]}"; do
  step "root $release starts; its log: $work/$release.run.log"
  (set -e; "$release") >"$work/$release.run.log" 2>&1 & pids+=($!)
done
failed=()
for i in "${!releases[@]}"; do
  wait "${pids[i]}" || failed+=("${releases[i]}")
  echo "==== root ${releases[i]}:"
  cat "$work/${releases[i]}.run.log"
done
if ((${#failed[@]})); then
  echo "fresh-roots: failed on root ${failed[*]}" >&2
  exit 1
fi
"$repo/.ci/figures.sh" "$work" debian12 install12 debian13 install13 web13 | tee "$figures_out"
step "fresh roots passed"
