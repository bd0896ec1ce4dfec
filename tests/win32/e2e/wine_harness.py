# SPDX-License-Identifier: MIT
"""Runs dunrel.exe under Wine on a private X server and reads it back: its
windows through the Win32 API (WindowProbe.exe, in the same Wine prefix),
its picture through screenshots of the X server.

Builds on the Linux suite's harness (the X server, waits, screenshots and
the panels' places), which lies beside this folder's parent."""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "e2e"))

from harness import DEADLINE, TITLE, Picture, XServer, panel_layout, wait_until  # noqa: E402,F401

PROGRAM = os.environ.get("DUNREL_EXE", "build-windows/dunrel.exe")
PROBE = os.environ.get("DUNREL_WINDOW_PROBE", "build-windows/tests/WindowProbe.exe")
WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
PANELS = ("pCaption", "pHelp", "pFPS", "pSrc", "pManual")  # in the order the form creates them
# Wine's first start in a prefix on a loaded machine takes longer than the
# Linux program's.
START_DEADLINE = 60.0
PROGRAM_DEADLINE = 240  # seconds: `timeout` ends a program of the run that hangs
# The readout's text: one digit after a full stop, or exponent notation.
READOUT = re.compile(r"^(\d+\.\d|\d\.\d+[eE][+-]?\d+)$")
# Wine takes the user's display language from the messages locale, and the C
# locale is an English (US) user, for whom the program shows its English texts.
# The run is a Czech user, who sees the design's texts, unless a case says
# otherwise.
CZECH_USER = {"LC_ALL": "", "LC_MESSAGES": "cs_CZ.UTF-8", "LOCPATH": os.environ.get("DUNREL_LOCPATH", "")}


def wine_env(server, extra_overrides=""):
    """The environment of a Wine program of the run: the run's prefix and
    display, no debug output, and no offer to download .NET or HTML engines."""
    prefix = os.environ.get("WINEPREFIX")
    if not prefix or not os.path.isfile(os.path.join(prefix, "system.reg")):
        raise AssertionError(f"no Wine prefix at WINEPREFIX={prefix!r}")
    overrides = "mscoree,mshtml=" + (";" + extra_overrides if extra_overrides else "")
    return dict(server.env, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES=overrides)


def descendants(window):
    """The window's descendants, depth first, each before its own children."""
    for child in window["children"]:
        yield child
        yield from descendants(child)


def lines(window):
    """An edit control's text as the memo's lines."""
    return window["text"].split("\r\n")


class WineDunrel:
    """dunrel.exe under Wine, started on the given server."""

    def __init__(self, server, dll_overrides="", env=None, program=PROGRAM):
        self.server = server
        self.env = dict(wine_env(server, dll_overrides), **CZECH_USER)
        self.env.update(env or {})
        self.stderr_path = os.path.join(server.dir, "wine-stderr")
        with open(self.stderr_path, "wb") as err:
            self.proc = subprocess.Popen(
                ["timeout", "-k", "5", str(PROGRAM_DEADLINE), WINE, os.path.abspath(program)],
                env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=err)

    @property
    def stderr(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def probe(self, command, *args):
        """WindowProbe's output for one command, with the program's environment."""
        # Into files, not pipes: a Wine server or desktop process that the
        # probe happens to start inherits its output and would hold a pipe open.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            status = subprocess.run([WINE, os.path.abspath(PROBE), command, *args], env=self.env,
                                    stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                    timeout=30).returncode
            out.seek(0)
            err.seek(0)
            if status != 0:
                raise AssertionError(f"WindowProbe {command} failed ({status}): {err.read().decode()!r}")
            return out.read().decode()

    def windows(self):
        """Every visible top-level window of the prefix, with its descendants."""
        return json.loads(self.probe("windows"))

    def main_window(self):
        found = [w for w in self.windows() if w["text"] == TITLE]
        return found[0] if found else None

    def wait_main_window(self, timeout=START_DEADLINE):
        probe_failures = []

        def ready():
            if self.proc.poll() is not None:
                raise AssertionError(f"dunrel.exe ended with status {self.proc.returncode}: "
                                     f"{self.stderr.strip()}")
            # On a loaded machine the probe can fail while the program is
            # still making its windows; it is asked again until the deadline.
            try:
                return self.main_window()
            except AssertionError as e:
                probe_failures.append(str(e))
                return None
        try:
            return wait_until(ready, timeout, interval=0.2, what="the main window of dunrel.exe")
        except AssertionError as e:
            raise AssertionError(f"{e}; the probe's last failures: {probe_failures[-3:]}") from None

    def wait_panels(self, timeout=START_DEADLINE):
        """Waits until the main window has a child at every panel's place (the
        form moves three of them after it is shown) and returns the window."""
        seen = []

        def placed():
            seen[:] = [self.wait_main_window(timeout)]
            return len(self.panels(seen[0])[0]) == len(PANELS) and seen[0]
        try:
            return wait_until(placed, timeout, interval=0.2, what="a child at every panel's place")
        except AssertionError as e:
            children = [(c["class"], c["rect"]) for c in seen[0]["children"]] if seen else None
            raise AssertionError(f"{e}; the main window's children: {children}") from None

    def panels(self, main=None):
        """The main window's children that stand at a panel's design place, by
        panel name, and the names in the children's stacking order."""
        main = main or self.main_window()
        if main is None:
            state = "running" if self.proc.poll() is None else f"ended with status {self.proc.returncode}"
            raise AssertionError(f"no main window that answers WM_GETTEXT; dunrel.exe is {state}")
        places = {rect: name for name, rect in
                  panel_layout(self.server.width, self.server.height).items()}
        found, order = {}, []
        for child in main["children"]:
            name = places.get(tuple(child["rect"]))
            if name:
                found[name] = child
                order.append(name)
        return found, order

    def readouts(self):
        """The texts in the frame-rate panel."""
        return [c["text"] for c in descendants(self.panels()[0]["pFPS"])]

    def key(self, *keys):
        self.server.xdotool("key", "--delay", "30", *keys)

    def wait_exit(self, timeout=DEADLINE):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"dunrel.exe did not end within {timeout:.0f} s") from None

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class WineTestCase(unittest.TestCase):
    """Starts a server and dunrel.exe for each test; after it, ends every
    program of the prefix and its Wine server before the server goes."""

    SIZE = "1280x1024x24"
    VNC = False

    def start(self, dll_overrides="", env=None, program=PROGRAM):
        self.server = XServer(self.SIZE, vnc=self.VNC)
        self.addCleanup(self.server.close)
        # The prefix's Wine server keeps the display of its first program:
        # it must end with this server (cleanups run last added first).
        self.addCleanup(self.end_wine)
        self.app = WineDunrel(self.server, dll_overrides, env, program)
        self.addCleanup(self.app.stop)
        self.layout = panel_layout(self.server.width, self.server.height)
        return self.app

    def end_wine(self):
        env = wine_env(self.server)
        subprocess.run([WINESERVER, "-k"], env=env, timeout=30, capture_output=True)
        subprocess.run([WINESERVER, "-w"], env=env, timeout=30, capture_output=True)

    def start_window(self, env=None):
        app = self.start(env=env)
        self.main = app.wait_panels()
        return app

    def lit_share(self, image):
        """The share of sampled pixels outside every panel that are not black."""
        grid, keep = image.sampled(4, list(self.layout.values()))
        return float(grid.any(axis=-1)[keep].mean())

    def start_drawing(self):
        """Starts dunrel.exe and waits until its picture shows where no panel lies."""
        app = self.start_window()
        wait_until(lambda: self.lit_share(self.server.grab()) > 0.05, START_DEADLINE,
                   interval=0.2, what="the picture outside the panels")
        return app

    def park_pointer(self):
        """The pointer over the picture, where no panel lies: without a window
        manager the keys go to the window under it."""
        self.server.xdotool("mousemove", self.server.width // 2, self.server.height // 2)
