# SPDX-License-Identifier: MIT
"""dunrel.exe on a 192-dpi screen: the prefix's LogPixels set to 192, as
Windows' display settings set it at 200 %. The layout is the design's at
twice its size, read back through the Win32 API and, where Wine draws the
panels over the picture (Wine 10), the screenshot."""

import subprocess
import unittest

import numpy

from wine_harness import PANELS, WINE, WineDunrel, WineTestCase, XServer, panel_layout, wait_until, wine_env
from test_drawn import LISTING_BOX, needs_drawn_panels

DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
LISTING_MEMO = (0, 0, 325, 800)  # in its box
YELLOW_TEXT = 128  # red and green above, blue below: the listing's yellow


def near(a, b, slack=1):
    return all(abs(x - y) <= slack for x, y in zip(a, b))


class AtDensity:
    """dunrel.exe started with the prefix's LogPixels at DPI, and the design's
    layout scaled to it."""

    DPI = 96
    SIZE = "2560x1440x24"

    def start_at_dpi(self):
        self.scale = self.DPI / 96
        self.server = XServer(self.SIZE)
        self.addCleanup(self.server.close)
        self.addCleanup(self.end_wine)
        # The prefix is the run's, shared with the other cases: set for this
        # case's programs only, and taken back before the next.
        self.reg("add", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(self.DPI), "/f")
        self.addCleanup(self.reg, "delete", "/v", "LogPixels", "/f")
        self.app = WineDunrel(self.server)
        self.addCleanup(self.app.stop)
        design = panel_layout(round(self.server.width / self.scale), round(self.server.height / self.scale))
        self.layout = {name: self.scaled_rect(rect) for name, rect in design.items()}

    def reg(self, *args):
        subprocess.run([WINE, "reg", args[0], DESKTOP_KEY, *args[1:]], env=wine_env(self.server),
                       capture_output=True, timeout=60, check=args[0] == "add")

    def scaled(self, x):
        return int(numpy.floor(x * self.scale + 0.5))

    def scaled_rect(self, rect):
        left, top, width, height = rect
        return (self.scaled(left), self.scaled(top), self.scaled(left + width) - self.scaled(left),
                self.scaled(top + height) - self.scaled(top))

    def wait_panels(self):
        """The main window's children at the panels' scaled places, by name."""
        def found():
            children = self.app.wait_main_window()["children"]
            named = {name: c for name, rect in self.layout.items() for c in children if near(tuple(c["rect"]), rect)}
            return len(named) == len(PANELS) and named
        return wait_until(found, 60, interval=0.2, what=f"the panels at {self.layout}")


class HighDensity(AtDensity, WineTestCase):
    DPI = 192

    def setUp(self):
        self.start_at_dpi()

    def test_panels_and_listing_at_twice_the_design_geometry(self):
        panels = self.wait_panels()
        box = [c for c in panels["pSrc"]["children"] if near(tuple(c["rect"]), self.scaled_rect(LISTING_BOX))]
        self.assertEqual(len(box), 1, panels["pSrc"]["children"])
        memo = [c for c in box[0]["children"] if c["class"].lower() == "edit"]
        self.assertTrue(memo and near(tuple(memo[0]["rect"]), self.scaled_rect(LISTING_MEMO)), memo)
        bars = sorted(tuple(c["rect"]) for c in box[0]["children"] if c["class"].lower() == "scrollbar")
        self.assertEqual(len(bars), 25)
        # The first ambient bar, on listing line 14: twice its design place.
        self.assertIn(True, [near(b, self.scaled_rect((99, 186, 97, 9))) for b in bars], bars)

    @needs_drawn_panels
    def test_listing_lines_at_the_scaled_pitch_on_screen(self):
        self.wait_panels()
        sx, sy, _, _ = self.layout["pSrc"]
        inset = self.scaled(6)
        # The text left of the bars, lines 0 to 11 (none has a bar).
        area = (sx + inset, sy + inset, self.scaled(90), self.scaled(3 + 13 * 12))

        def text_rows():
            shot = self.server.grab(*area).pixels.astype(int)
            yellow = (shot[:, :, 0] > YELLOW_TEXT) & (shot[:, :, 1] > YELLOW_TEXT) & (shot[:, :, 2] < YELLOW_TEXT)
            return yellow.any(axis=1)
        rows = wait_until(lambda: (r := text_rows()).sum() > 50 and list(r), 60, what="the listing on screen")
        # Where each run of text rows starts: one per line that holds text.
        pitch = self.scaled(13)
        starts = []
        for y in range(1, len(rows)):
            # An underscore's row below its line starts no line of its own.
            if rows[y] and not rows[y - 1] and (not starts or y - starts[-1] > pitch // 2):
                starts.append(y)
        gaps = [b - a for a, b in zip(starts, starts[1:])]
        # Glyphs reach up unevenly: a line's top may be a pixel or two off.
        self.assertTrue(gaps and all(min(g % pitch, pitch - g % pitch) <= 2 for g in gaps),
                        f"line tops {starts}, pitch {pitch}")


if __name__ == "__main__":
    unittest.main()
