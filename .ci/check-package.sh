#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a distribution asks of the .deb, on the fresh roots of fresh-roots.sh:
# the same tree built again from another folder and under another umask gives
# the same bytes, dated by the commit; lintian has no error or warning; the
# installed binary passes hardening-check; and with the debug package
# installed gdb finds the program's symbols.
#   check-package.sh BUILD_ROOT INSTALL_ROOT
# BUILD_ROOT has run make package in /root/dunrel; INSTALL_ROOT has the .deb
# installed. Runs as root.
set -euo pipefail
build_root=${1:?usage: check-package.sh BUILD_ROOT INSTALL_ROOT}
install_root=${2:?usage: check-package.sh BUILD_ROOT INSTALL_ROOT}

in_root() {
  chroot "$1" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    JOBS="${JOBS:-2}" bash -euo pipefail -c "$2"
}
step() { echo "== check-package: $*"; }

built=$build_root/root/dunrel/build
deb=$(cd "$built" && ls dunrel_*.deb)
ddeb=$(cd "$built" && ls dunrel-dbgsym_*.ddeb)

# The first build ran under root's umask 0022; this one runs under 0002, as a
# desktop user's shell often has it.
step "make package again from another folder under umask 0002, both packages compared byte for byte"
in_root "$build_root" 'umask 0002 && git clone -q /root/dunrel /root/dunrel-again && cd /root/dunrel-again && make package >/dev/null'
epoch=$(in_root "$build_root" 'git -C /root/dunrel log -1 --format=%ct')
dated=$(TZ=UTC date -d "@$epoch" '+%b %e %H:%M %Y')
for package in "$deb" "$ddeb"; do
  cmp "$built/$package" "$build_root/root/dunrel-again/build/$package"
  echo "$package: the same $(stat -c %s "$built/$package") bytes from both folders and umasks."
  # Every ar member dated by the commit, as SOURCE_DATE_EPOCH says.
  if TZ=UTC ar tv "$built/$package" | grep -vF " $dated "; then
    echo "check-package: $package has ar members not dated $dated (SOURCE_DATE_EPOCH $epoch)" >&2
    exit 1
  fi
done

apt='apt-get -o DPkg::Lock::Timeout=300 -q'
step "lintian, hardening-check and gdb into root $(basename "$install_root")"
in_root "$install_root" "DEBIAN_FRONTEND=noninteractive $apt install -y --no-install-recommends \
  lintian devscripts binutils gdb >/dev/null"
cp "$built/$deb" "$built/$ddeb" "$install_root/tmp/"

step "lintian -I -E --pedantic $deb $ddeb"
in_root "$install_root" "lintian -I -E --pedantic --fail-on error,warning /tmp/$deb /tmp/$ddeb"

# Where the C library's start-up files carry no IBT and SHSTK property (Debian
# 12's and 13's do not), no program linked with them has it, whatever its own objects
# were compiled with: the control-flow check is then left out, and said so.
step "hardening-check /usr/bin/dunrel"
skipped_checks=()
if ! readelf -n "$build_root/usr/lib/x86_64-linux-gnu/Scrt1.o" | grep -q 'IBT, SHSTK'; then
  skipped_checks=(--nocfprotection)
  echo "The build root's Scrt1.o has no IBT/SHSTK property: control-flow protection is not checked."
fi
# Branch protection (BTI and PAC) is AArch64's; newer hardening-checks ask for
# it on every architecture.
usage=$(in_root "$install_root" "hardening-check --help" 2>&1 || true)
if [[ $(dpkg --print-architecture) != arm64 && $usage == *--nobranchprotection* ]]; then
  skipped_checks+=(--nobranchprotection)
  echo "Branch protection is AArch64's: not checked on $(dpkg --print-architecture)."
fi
in_root "$install_root" "hardening-check ${skipped_checks[*]} /usr/bin/dunrel"

step "the icon theme's index, for the icon cache"
test -f "$install_root/usr/share/icons/hicolor/index.theme"

step "gdb with $ddeb: symbols and source lines of the installed binary"
in_root "$install_root" "dpkg -i /tmp/$ddeb >/dev/null"
id=$(in_root "$install_root" "readelf -n /usr/bin/dunrel" | sed -n 's/.*Build ID: //p')
test -f "$install_root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
trace=$(in_root "$install_root" "gdb -nx -batch -ex 'break main' -ex run -ex bt /usr/bin/dunrel 2>&1")
echo "$trace" | grep -E '^#0 ' || true
if ! grep -qE '^#0 +main \(\) at .*Dunrel\.cpp:[0-9]+' <<<"$trace"; then
  echo "check-package: gdb found no symbols for /usr/bin/dunrel:" >&2
  echo "$trace" >&2
  exit 1
fi
step "passed"
