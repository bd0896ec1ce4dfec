# SPDX-License-Identifier: MIT
"""Wayland compositors with Xwayland, each run in a private mount and network
namespace: its own /tmp (so its own X display numbers), runtime folder and
D-Bus session. Tests reach its X display by entering the namespace."""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import tempfile

from harness import BINARY, XServer, wait_until

# Runs inside the new namespaces: a private /tmp with the folders that must
# stay (up to "--": the session's folder $1, those the tests run from) bound
# back into it, an X socket folder, and the session's runtime folder.
_SETUP = r"""
set -e
session=$1
shift
fd=3
for dir; do
  [ "$dir" = -- ] && break
  eval "exec $fd<\"\$dir\""
  fd=$((fd + 1))
done
mount -t tmpfs tmpfs /tmp
fd=3
while [ "$1" != -- ]; do
  mkdir -p "$1"
  mount --no-canonicalize --bind /proc/self/fd/$fd "$1"
  eval "exec $fd<&-"
  fd=$((fd + 1))
  shift
done
shift
mkdir -m 1777 /tmp/.X11-unix
mkdir -m 700 "$session/run"
export XDG_RUNTIME_DIR="$session/run"
exec "$@"
"""

# A checkout or build under /tmp would be hidden by the private /tmp.
_TESTED = [os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
           os.path.dirname(os.path.abspath(BINARY))]


def _kept_folders(session):
    """The folders bound back over the private /tmp, none inside another."""
    kept = []
    for folder in sorted([session, *_TESTED], key=len):
        if (folder == session or folder.startswith("/tmp/")) and not any(
                folder == k or folder.startswith(k + "/") for k in kept):
            kept.append(folder)
    return kept


# weston on its X11 backend, whose output is a window on a private Xvfb: that
# gives it a seat, as a user's session has. Its headless backend has none,
# and weston 14's desktop shell puts a full-screen window back over its
# output after a new frame only by activating it on each seat: without one
# the window keeps the place of an ordinary one, below the shell's panel.
WESTON = ["weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland", "--socket=dunrel-wl"]
# The private Xvfb that weston's X11 backend draws into, in the namespaces.
_NESTED_X = r"""
Xvfb :99 -screen 0 "$1" -nolisten tcp &
shift
while [ ! -e /tmp/.X11-unix/X99 ]; do sleep 0.05; done
DISPLAY=:99 exec "$@"
"""
MUTTER = ["dbus-run-session", "--", "mutter", "--wayland", "--headless", "--wayland-display=dunrel-wl"]


def _end_with_the_test():
    # A test runner killed at its time-out takes the compositor with it
    # (PR_SET_PDEATHSIG); its own clients end when their server goes.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)


def namespaces_available():
    probe = subprocess.run(["unshare", "-m", "-n", "true"], capture_output=True)
    return os.geteuid() == 0 and probe.returncode == 0


class Compositor(XServer):
    """A compositor and its Xwayland, with the same queries as XServer."""

    def __init__(self, argv, size="1280x1024"):
        self.width, self.height = (int(v) for v in size.split("x")[:2])
        self.dir = tempfile.mkdtemp(prefix="dunrel-e2e-")
        name = argv[0]
        if name == "weston":
            argv = ["sh", "-c", _NESTED_X, "sh", f"{self.width}x{self.height}x24",
                    *argv, f"--width={self.width}", f"--height={self.height}"]
        else:
            argv = [*argv, "--virtual-monitor", f"{self.width}x{self.height}"]
        self.log_path = os.path.join(self.dir, "compositor.log")
        with open(self.log_path, "wb") as log:
            # A session of its own, so close() ends every process it starts.
            self.xvfb = subprocess.Popen(
                ["unshare", "-m", "-n", "--propagation", "private", "sh", "-c", _SETUP, "sh",
                 self.dir, *_kept_folders(self.dir), "--", *argv],
                stdout=log, stderr=log, stdin=subprocess.DEVNULL, start_new_session=True,
                preexec_fn=_end_with_the_test)
        self.wm = None
        self.env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(self.dir, "run"))
        self.env.pop("XAUTHORITY", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.display = wait_until(self._announced_display, what=f"{name}'s X display")
        self.env["DISPLAY"] = self.display
        if name != "weston":
            # mutter makes an authority file for its Xwayland.
            run = os.path.join(self.dir, "run")
            auth = wait_until(lambda: [f for f in os.listdir(run) if "Xwaylandauth" in f],
                              what="mutter's X authority file")
            self.env["XAUTHORITY"] = os.path.join(run, auth[0])
        # Programs start once the desktop's window manager runs, as a user's do.
        wait_until(lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
                   what=f"{name}'s window manager on {self.display}")

    def _announced_display(self):
        if self.xvfb.poll() is not None:
            raise AssertionError(f"the compositor ended with status {self.xvfb.returncode}: "
                                 f"{self.log()[-2000:]}")
        match = re.search(r"(?:listening on display|public X11 display) (:\d+)", self.log())
        return match.group(1) if match else None

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def enter(self):
        """The command prefix that runs a program inside the namespaces."""
        # Entering a mount namespace resets the root to the namespace's own;
        # inside a chroot that would hide the program, so keep the target's.
        return ["nsenter", "-t", str(self.xvfb.pid), "-m", "-n", "--root", "--wd"]

    def run(self, argv, check=False):
        return super().run([*self.enter(), *argv], check)

    def parent(self, wid):
        out = self.run(["xwininfo", "-tree", "-id", wid])
        match = re.search(r"Parent window id: (0x[0-9a-f]+)", out)
        return match.group(1) if match else None

    def close(self):
        if self.xvfb.poll() is None:
            os.killpg(self.xvfb.pid, signal.SIGTERM)
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.xvfb.pid, signal.SIGKILL)
                self.xvfb.wait()
        shutil.rmtree(self.dir, ignore_errors=True)
