# SPDX-License-Identifier: MIT
"""Runs the real program on a private X server and reads it back as a user
would see it: the X window tree, screenshots and the texts it draws.

Every wait polls for its condition until a generous deadline, so the suite
holds on a loaded machine without fixed sleeps deciding anything."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

import numpy

BINARY = os.environ.get("DUNREL_BINARY", "build/dunrel")
TEXT_PROBE = os.environ.get("DUNREL_TEXT_PROBE", "")
REPLY_PROBE = os.environ.get("DUNREL_REPLY_PROBE", "")
THREAD_FAILURE = os.environ.get("DUNREL_THREAD_FAILURE", "")
TITLE = "Kalvimo - Dunrel"
DEADLINE = 20.0  # seconds; a waiting limit against hangs, never a measurement


def wait_until(condition, timeout=DEADLINE, interval=0.05, what="condition"):
    """Polls condition() until it returns something true and returns it."""
    end = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def backtraces(pid):
    """The backtrace of every thread of a process, for a program that failed
    to end in time."""
    if not shutil.which("gdb"):
        return "(no gdb for the backtraces)"
    try:
        done = subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", "thread apply all bt"],
                              capture_output=True, text=True, timeout=120)
    except subprocess.TimeoutExpired:
        return "(gdb did not finish)"
    return done.stdout + done.stderr


def wait_settled(look, timeout=DEADLINE, interval=0.1, what="a settled state"):
    """Polls look() until it gives the same answer three times in a row,
    interval apart, and returns that answer."""
    seen = []

    def settled():
        seen.append(look())
        return len(seen) >= 3 and seen[-1] == seen[-2] == seen[-3]
    wait_until(settled, timeout, interval, what)
    return seen[-1]


class Image:
    """An RGB screenshot of a rectangle of the screen."""

    def __init__(self, x, y, width, height, data):
        self.x, self.y, self.width, self.height, self.data = x, y, width, height, data

    @property
    def pixels(self):
        """The picture as a height x width x 3 array of bytes."""
        return numpy.frombuffer(self.data, numpy.uint8).reshape(self.height, self.width, 3)

    def pixel(self, x, y):
        """The colour at screen coordinates (x, y)."""
        return tuple(int(v) for v in self.pixels[y - self.y, x - self.x])

    def crop(self, x, y, width, height):
        part = self.pixels[y - self.y:y - self.y + height, x - self.x:x - self.x + width]
        return Image(x, y, width, height, part.tobytes())

    def sampled(self, step, skip=()):
        """Every step-th pixel in both directions, as an array, and a mask
        that is false inside the rectangles in skip."""
        grid = self.pixels[::step, ::step].astype(numpy.int16)
        ys = self.y + numpy.arange(0, self.height, step)[:, None]
        xs = self.x + numpy.arange(0, self.width, step)[None, :]
        keep = numpy.ones(grid.shape[:2], bool)
        for rx, ry, rw, rh in skip:
            keep &= ~((rx <= xs) & (xs < rx + rw) & (ry <= ys) & (ys < ry + rh))
        return grid, keep

    def samples(self, step, skip=()):
        """The same samples as a dict from screen point to colour."""
        grid, keep = self.sampled(step, skip)
        return {(self.x + col * step, self.y + row * step): tuple(int(v) for v in grid[row, col])
                for row, col in zip(*numpy.nonzero(keep))}


def wire_grey(colours):
    """Which of the colours (an array ending in RGB) show the wire overlay's
    0.3 grey, (77, 77, 77) give or take."""
    colours = colours.astype(numpy.int16)
    return (numpy.abs(colours - 77) <= 10).all(axis=-1) & \
        (colours.max(axis=-1) - colours.min(axis=-1) <= 6)


def is_wire_grey(colour):
    """Whether one colour is the wire overlay's grey."""
    return bool(wire_grey(numpy.array(colour)))


class Window:
    def __init__(self, wid, x, y, width, height, mapped=None):
        self.id, self.x, self.y, self.width, self.height = wid, x, y, width, height
        self.mapped = mapped

    @property
    def rect(self):
        return (self.x, self.y, self.width, self.height)

    def __repr__(self):
        state = "" if self.mapped is None else (" mapped" if self.mapped else " unmapped")
        return f"<{self.id} {self.width}x{self.height}+{self.x}+{self.y}{state}>"


# The window managers a server can start with, each with its own defaults.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable", "--config-file", "/dev/null"],
    "awesome": ["awesome"],
    "icewm": ["icewm"],
    "xfwm4": ["dbus-run-session", "xfwm4", "--replace"],
    "mutter": ["dbus-run-session", "mutter", "--x11", "--replace"],
    # Built with the tests (AskedOnlyWindowManager.c).
    "asked-only": [os.environ.get("DUNREL_ASKED_ONLY_WM", "dunrel_asked_only_wm")],
}


class XServer:
    """A private Xvfb (or Xvnc) with its own authority file, optionally with
    a window manager (openbox unless named)."""

    def __init__(self, size="1280x1024x24", args=(), window_manager=False, vnc=False):
        self.size = size
        self.width, self.height = (int(v) for v in size.split("x")[:2])
        self.dir = tempfile.mkdtemp(prefix="dunrel-e2e-")
        authority = os.path.join(self.dir, "Xauthority")
        cookie = os.urandom(16)
        # One entry for any display number (family "wild", empty number):
        # the server's number is known only once it has started.
        name = b"MIT-MAGIC-COOKIE-1"
        with open(authority, "wb") as f:
            f.write(b"\xff\xff" + b"\x00\x00" + b"\x00\x00"
                    + len(name).to_bytes(2, "big") + name
                    + len(cookie).to_bytes(2, "big") + cookie)
        read_end, write_end = os.pipe()
        if vnc:
            # Xvnc lets xrandr change the screen's size. It serves no viewer
            # here, but TigerVNC 1.14 insists on somewhere to listen: a socket
            # in the server's own folder.
            width, height, depth = size.split("x")
            argv = ["Xvnc", "-geometry", f"{width}x{height}", "-depth", depth, "-SecurityTypes", "None",
                    "-rfbport", "-1", "-rfbunixpath", os.path.join(self.dir, "vnc")]
        else:
            argv = ["Xvfb", "-screen", "0", size]
        self.xvfb = subprocess.Popen(
            [*argv, "-displayfd", str(write_end),
             "-nolisten", "tcp", "-noreset", "-auth", authority, *args],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            self.xvfb.wait()
            raise RuntimeError(f"Xvfb did not start (status {self.xvfb.returncode})")
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display, XAUTHORITY=authority)
        self.wm = None
        if window_manager:
            self.start_window_manager(window_manager)

    def start_window_manager(self, window_manager=True):
        """Starts a window manager, True for openbox, and waits until it has
        announced itself."""
        name = "openbox" if window_manager is True else window_manager
        self.wm = subprocess.Popen(WINDOW_MANAGERS[name], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]), what=name)

    def close(self):
        for proc in (self.wm, self.xvfb):
            if proc and proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def run(self, argv, check=False):
        done = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30)
        if check and done.returncode != 0:
            raise AssertionError(f"{argv} failed: {done.stderr.strip()}")
        return done.stdout

    def xdotool(self, *args):
        return self.run(["xdotool", *[str(a) for a in args]], check=True)

    def drag(self, x, y, dx, dy):
        """A left-button drag from (x, y) by (dx, dy) in ten steps."""
        # Separate motions with pauses: merged motion gives the program no drag.
        self.xdotool("mousemove", x, y)
        self.xdotool("mousedown", 1)
        for i in range(1, 11):
            self.xdotool("mousemove", x + dx * i // 10, y + dy * i // 10)
            time.sleep(0.03)
        self.xdotool("mouseup", 1)

    def grab(self, x=0, y=0, width=None, height=None):
        width = self.width - x if width is None else width
        height = self.height - y if height is None else height
        data = subprocess.run(
            ["import", "-silent", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
             "+repage", "-depth", "8", "rgb:-"],
            env=self.env, capture_output=True, timeout=30, check=True).stdout
        if len(data) != width * height * 3:
            raise AssertionError(f"screenshot of {len(data)} bytes, not {width}x{height} RGB")
        return Image(x, y, width, height, data)

    def window_info(self, wid):
        out = self.run(["xwininfo", "-id", wid])
        if not out:
            return None
        values = dict(re.findall(r"^\s*([A-Za-z -]+):\s*(.*)$", out, re.M))
        return {
            "x": int(values["Absolute upper-left X"]), "y": int(values["Absolute upper-left Y"]),
            "width": int(values["Width"]), "height": int(values["Height"]),
            "border": int(values["Border width"]),
            "mapped": values["Map State"] == "IsViewable",
            "map_state": values["Map State"],
        }

    def rect(self, wid):
        """The window's (x, y, width, height) on the screen; None if the server has no such window."""
        info = self.window_info(wid)
        return (info["x"], info["y"], info["width"], info["height"]) if info else None

    def wait_full_screen_state(self, wid):
        """Waits until the window manager has marked the window full screen."""
        wait_until(lambda: "_NET_WM_STATE_FULLSCREEN" in self.run(["xprop", "-id", wid, "_NET_WM_STATE"]),
                   what="_NET_WM_STATE_FULLSCREEN")

    def children(self, wid):
        """The child windows of wid with their absolute geometry and map state."""
        out = self.run(["xwininfo", "-children", "-id", wid])
        found = []
        for wid_child, w, h, ax, ay in re.findall(
                r"^\s+(0x[0-9a-f]+) .*?\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$",
                out, re.M):
            info = self.window_info(wid_child)
            mapped = info["map_state"] != "IsUnMapped" if info else None
            found.append(Window(wid_child, int(ax), int(ay), int(w), int(h), mapped))
        return found

    def top_level_windows(self):
        """Client windows that carry a name (under a window manager too)."""
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", "."])
        return [f"0x{int(w):x}" for w in out.split()]

    def window_name(self, wid):
        out = self.run(["xprop", "-id", wid, "WM_NAME"])
        match = re.search(r'= "(.*)"', out)
        return match.group(1) if match else None


class Dunrel:
    """The program under test, started on a server with its own output files."""

    def __init__(self, server, env=None, prefix=(), probe=True, binary=None):
        self.server = server
        self.stdout_path = os.path.join(server.dir, "stdout")
        self.stderr_path = os.path.join(server.dir, "stderr")
        self.text_log = os.path.join(server.dir, f"texts-{time.monotonic_ns()}")
        run_env = dict(server.env, LC_ALL="C", LANG="C")
        if probe and TEXT_PROBE:
            run_env["LD_PRELOAD"] = TEXT_PROBE
            run_env["DUNREL_TEXT_LOG"] = self.text_log
        run_env.update(env or {})
        self.env = run_env
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.proc = subprocess.Popen([*prefix, os.path.abspath(binary or BINARY)], env=run_env,
                                         stdout=out, stderr=err, stdin=subprocess.DEVNULL)
        self.window = None

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait()

    @property
    def stderr(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def inked_texts(self):
        """Every string the program has drawn so far, in drawing order, as
        (x, y, right, text): the baseline's place in the window drawn into,
        and the column just past the string's ink as its font measures it,
        wherever a clip cuts the drawing."""
        try:
            with open(self.text_log, encoding="utf-8", errors="replace") as f:
                lines = f.read().split("\n")
        except FileNotFoundError:
            return []
        inked = []
        for line in lines:
            parts = line.split(" ", 3)
            if len(parts) == 4:
                inked.append((int(parts[0]), int(parts[1]), int(parts[2]), parts[3]))
        return inked

    def placed_texts(self):
        """Every string drawn so far, in drawing order, as (x, y, text)."""
        return [(x, y, text) for x, y, _, text in self.inked_texts()]

    def texts(self):
        return [text for _, _, text in self.placed_texts()]

    def drawn_lines(self, lines):
        """The first drawing of the lines one after the other, as placed
        texts, or None before it."""
        placed = self.placed_texts()
        for at in range(len(placed) - len(lines) + 1):
            if [t for _, _, t in placed[at:at + len(lines)]] == lines:
                return placed[at:at + len(lines)]
        return None

    def find_window(self, title=TITLE):
        out = self.server.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"])
        ids = out.split()
        return f"0x{int(ids[0]):x}" if ids else None

    def wait_window(self):
        def ready():
            if self.proc.poll() is not None:
                raise AssertionError(f"the program ended with status {self.proc.returncode}: "
                                     f"{self.stderr.strip()}")
            return self.find_window()
        self.window = wait_until(ready, what="the main window")
        return self.window

    def panels(self):
        return self.server.children(self.window)

    def wait_exit(self, timeout=DEADLINE):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            traces = backtraces(self.proc.pid)
            raise AssertionError(f"the program did not end within {timeout:.0f} s; its threads:\n"
                                 f"{traces}") from None

    def key(self, *keys):
        self.server.xdotool("key", "--delay", "30", *keys)


def panel_layout(width, height):
    """Where each panel belongs on a screen of the given size."""
    return {
        "pCaption": (0, 0, width, 41),
        "pHelp": (0, 49, 113, 216),
        "pFPS": (width - 57, height - 20, 57, 20),
        "pSrc": (width - 353, 49, 353, 360),
        "pManual": (0, height - 321, 428, 321),
    }


class Picture:
    """Tells a change of the view from the animation of the surface.

    The walls, the marker and the background hold still while the view does;
    only the rippling surface moves. Pixels that agree over a few shots at
    rest are that still part; a change of view changes many of them."""

    STEP = 3

    def __init__(self, server, skip):
        self.server, self.skip = server, skip
        # Three frames apart: what agrees over them holds still.
        shots = [self.shot()]
        for _ in range(2):
            shots.append(self.next_frame(shots[-1]))
        first = shots[0]
        lit = first.any(axis=-1)
        still = numpy.all([(numpy.abs(first - s) <= 6).all(axis=-1) for s in shots[1:]], axis=0)
        self.reference = lit & still & self.keep
        self.count = int(self.reference.sum())
        if self.count < 1000:
            raise AssertionError(f"only {self.count} still, lit pixels in the picture")
        self.first = first

    def shot(self):
        grid, self.keep = self.server.grab().sampled(self.STEP, self.skip)
        return grid

    def changed(self, shot=None):
        """The share of the still pixels that differ from the reference."""
        shot = self.shot() if shot is None else shot
        moved = (numpy.abs(shot - self.first) > 24).any(axis=-1) & self.reference
        return moved.sum() / self.count

    def wire_pixels(self, shot=None):
        """How many of the still pixels show the wire overlay's grey."""
        shot = self.shot() if shot is None else shot
        return int((wire_grey(shot) & self.reference).sum())

    def next_frame(self, last):
        """The first shot that differs from `last`: a new frame (the rippling
        surface changes with each)."""
        def differs():
            shot = self.shot()
            return [shot] if (shot != last).any() else None
        return wait_until(differs, interval=0.01, what="a new frame")[0]

    def wait_frames(self, frames=3):
        """Waits until the program has shown `frames` new frames: input sent
        before then has reached the picture."""
        last = self.shot()
        for _ in range(frames):
            last = self.next_frame(last)


class AppTestCase(unittest.TestCase):
    """Starts a server and the program for each test; stops both after it."""

    SIZE = "1280x1024x24"
    XVFB_ARGS = ()
    WINDOW_MANAGER = False
    VNC = False

    def start(self, env=None, prefix=(), size=None, xvfb_args=None, window_manager=None):
        self.start_server(size, xvfb_args, window_manager)
        return self.start_program(env, prefix)

    def start_server(self, size=None, xvfb_args=None, window_manager=None):
        """The server alone, for a test that readies it before the program starts."""
        self.server = XServer(size or self.SIZE, self.XVFB_ARGS if xvfb_args is None else xvfb_args,
                              self.WINDOW_MANAGER if window_manager is None else window_manager,
                              self.VNC)
        self.addCleanup(self.server.close)
        return self.server

    def start_program(self, env=None, prefix=()):
        self.app = Dunrel(self.server, env, prefix)
        self.addCleanup(self.app.stop)
        return self.app

    def start_window(self, **kwargs):
        app = self.start(**kwargs)
        app.wait_window()
        return app

    def start_drawing(self, **kwargs):
        """Starts the program and waits until its first frames are on
        screen (the picture holds lit pixels); sets self.layout."""
        app = self.start_window(**kwargs)
        self.layout = panel_layout(self.server.width, self.server.height)
        wait_until(lambda: self.server.grab(0, 300, 600, 400).data.strip(b"\0"),
                   what="the first frames")
        return app

    def picture(self):
        """A Picture of the view with every panel left out."""
        return Picture(self.server, list(self.layout.values()))

    def panel_shown(self, name):
        """Whether a mapped child window stands at the named panel's place.
        A hidden panel may be unmapped or have no window at all."""
        want = panel_layout(self.server.width, self.server.height)[name]
        return any(child.rect == want and child.mapped for child in self.app.panels())

    def visible_panels(self):
        return [c.rect for c in self.app.panels() if c.mapped]
