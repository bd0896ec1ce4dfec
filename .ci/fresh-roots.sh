#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's two commands as a new user meets them: each first on a fresh
# Debian 12 root of its own (minbase, plus make and git), through chroot, with
# no display, from a clone of the commit. Then the .deb they package goes into
# a third fresh root, and the installed program is started from PATH and
# quit with Q.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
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

# make_root NAME [debootstrap option]...: a fresh minimal root, its log beside it.
make_root() {
  local root=$work/$1
  shift
  if ! debootstrap --variant=minbase "$@" bookworm "$root" "$mirror" >"$root.log" 2>&1; then
    echo "fresh-roots: debootstrap of root $(basename "$root") failed:" >&2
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

# The three roots are made at once: that is mostly downloading and unpacking.
step "debootstrap --variant=minbase bookworm from $mirror: roots run-first and test-first with make and git, root install"
pids=()
make_root run-first --include=make,git & pids+=($!)
make_root test-first --include=make,git & pids+=($!)
make_root install & pids+=($!)
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
((failed == 0)) || exit 1

commit=$(git -C "$repo" rev-parse HEAD)
for name in run-first test-first; do
  enter_root $name
  git clone -q --no-checkout "$repo" "$work/$name/root/dunrel"
  git -C "$work/$name/root/dunrel" checkout -q --detach "$commit"
done
enter_root install

# make_run NAME: make run, which must leave a screenshot with a picture in it.
make_run() {
  step "make run on root $1, commit $commit"
  in_root "$1" 'cd /root/dunrel && make run'
  local colours
  colours=$(in_root "$1" 'identify -format %k /root/dunrel/build/dunrel.png')
  if ((colours < 100)); then
    echo "fresh-roots: the screenshot of make run has only $colours colours: nothing was drawn" >&2
    exit 1
  fi
  echo "The screenshot of make run has $colours distinct colours."
}

# make_test NAME: make test, then every test that skipped here and why, so
# that a skip cannot pass unseen.
make_test() {
  step "make test on root $1"
  in_root "$1" 'cd /root/dunrel && make test'
  local skipped
  skipped=$(grep -h -E '\.\.\. skipped|^\[  SKIPPED \] [^ ]+$' \
    "$work/$1/root/dunrel/build-test/Testing/Temporary/LastTest.log" | sort -u || true)
  if [[ -n "$skipped" ]]; then
    printf 'Skipped on root %s:\n%s\n' "$1" "$skipped"
  else
    echo "No test skipped on root $1."
  fi
}

# Each of the two commands first on a root of its own, then the other.
make_run run-first
make_test run-first
step "make package on root run-first"
in_root run-first 'cd /root/dunrel && make package'
deb=$(cd "$work/run-first/root/dunrel/build" && ls dunrel_*.deb)

make_test test-first
make_run test-first

cp "$work/run-first/root/dunrel/build/$deb" "$work/install/tmp/"
step "apt-get install ./$deb on root install"
apt='apt-get -o DPkg::Lock::Timeout=300 -q'
in_root install "cd /tmp && $apt update >/dev/null && DEBIAN_FRONTEND=noninteractive $apt install -y --no-install-recommends ./$deb"

step "desktop-file-validate and appstreamcli validate on what it installed"
desktop-file-validate "$work/install/usr/share/applications/dunrel.desktop"
appstreamcli validate --no-net "$work/install/usr/share/metainfo/"*.metainfo.xml
test -s "$work/install/usr/share/icons/hicolor/128x128/apps/dunrel.png"
test -s "$work/install/usr/share/locale/en/LC_MESSAGES/dunrel.mo"

step "dunrel from PATH on a private display, quit with Q"
# The tools that drive it come after the package, so they cannot supply
# anything the package itself lacks.
in_root install "DEBIAN_FRONTEND=noninteractive $apt install -y --no-install-recommends \
  $("$repo/scripts/install-deps.sh" --list headless) >/dev/null"
mkdir "$work/install/tmp/ci"
cp "$repo/scripts/with-xvfb.sh" "$repo/.ci/start-installed.sh" "$work/install/tmp/ci/"
in_root install /tmp/ci/start-installed.sh
"$repo/.ci/check-package.sh" "$work/run-first" "$work/install"
"$repo/.ci/figures.sh" "$work"
step "fresh roots passed"
