# SPDX-License-Identifier: MIT
"""dunrel.exe on a 192-dpi screen: the prefix's LogPixels set to 192, as
Windows' display settings set it at 200 %. The layout is the design's at
twice its size, read back through the Win32 API and, where Wine draws the
panels over the picture (Wine 10), the screenshot."""

import subprocess
import unittest

import numpy

from wine_harness import PANELS, WINE, WineDunrel, WineTestCase, XServer, panel_layout, wait_until, wine_env

DPI = 192
SCALE = DPI / 96
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
LISTING_BOX = (6, 6, 341, 348)  # in pSrc
LISTING_MEMO = (0, 0, 325, 800)  # in its box
YELLOW_TEXT = 128  # red and green above, blue below: the listing's yellow


def scaled(x):
    return int(numpy.floor(x * SCALE + 0.5))


def scaled_rect(rect):
    left, top, width, height = rect
    return (scaled(left), scaled(top), scaled(left + width) - scaled(left),
            scaled(top + height) - scaled(top))


def near(a, b, slack=1):
    return all(abs(x - y) <= slack for x, y in zip(a, b))


def wine_version():
    done = subprocess.run([WINE, "--version"], capture_output=True, text=True, timeout=30)
    digits = done.stdout.strip().removeprefix("wine-").split(".")[0]
    return int(digits) if digits.isdigit() else 0


class HighDensity(WineTestCase):
    SIZE = "2560x1440x24"

    def setUp(self):
        self.start_at_dpi()
        self.layout = {name: scaled_rect(rect) for name, rect in
                       panel_layout(round(self.server.width / SCALE),
                                    round(self.server.height / SCALE)).items()}

    def start_at_dpi(self):
        self.server = XServer(self.SIZE)
        self.addCleanup(self.server.close)
        self.addCleanup(self.end_wine)
        # The prefix is the run's, shared with the other cases: set for this
        # case's programs only, and taken back before the next.
        self.reg("add", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(DPI), "/f")
        self.addCleanup(self.reg, "delete", "/v", "LogPixels", "/f")
        self.app = WineDunrel(self.server)
        self.addCleanup(self.app.stop)

    def reg(self, *args):
        subprocess.run([WINE, "reg", args[0], DESKTOP_KEY, *args[1:]], env=wine_env(self.server),
                       capture_output=True, timeout=60, check=args[0] == "add")

    def panels_scaled(self):
        """The main window's children at the panels' scaled places, by name."""
        def found():
            main = self.app.wait_main_window()
            children = main["children"]
            named = {name: c for name, rect in self.layout.items()
                     for c in children if near(tuple(c["rect"]), rect)}
            return len(named) == len(PANELS) and named
        return wait_until(found, 60, interval=0.2,
                          what=f"the panels at {self.layout}; main window: {self.app.main_window()}")

    def test_panels_and_listing_at_twice_the_design_geometry(self):
        panels = self.panels_scaled()
        box = [c for c in panels["pSrc"]["children"] if near(tuple(c["rect"]), scaled_rect(LISTING_BOX))]
        self.assertEqual(len(box), 1, panels["pSrc"]["children"])
        memo = [c for c in box[0]["children"] if c["class"].lower() == "edit"]
        self.assertTrue(memo and near(tuple(memo[0]["rect"]), scaled_rect(LISTING_MEMO)), memo)
        bars = sorted(tuple(c["rect"]) for c in box[0]["children"] if c["class"].lower() == "scrollbar")
        self.assertEqual(len(bars), 25)
        # The first ambient bar, on listing line 14: twice its design place.
        self.assertIn(True, [near(b, scaled_rect((99, 186, 97, 9))) for b in bars], bars)

    @unittest.skipIf(wine_version() < 10, "Wine before 10 does not draw the panels over the GL picture")
    def test_listing_lines_at_the_scaled_pitch_on_screen(self):
        self.panels_scaled()
        sx, sy, _, _ = self.layout["pSrc"]
        inset = scaled(6)
        # The text left of the bars, lines 0 to 11 (none has a bar).
        area = (sx + inset, sy + inset, scaled(90), scaled(3 + 13 * 12))

        def text_rows():
            shot = self.server.grab(*area).pixels.astype(int)
            yellow = (shot[:, :, 0] > YELLOW_TEXT) & (shot[:, :, 1] > YELLOW_TEXT) & (shot[:, :, 2] < YELLOW_TEXT)
            return yellow.any(axis=1)
        rows = wait_until(lambda: (r := text_rows()).sum() > 50 and list(r), 60, what="the listing on screen")
        # Where each run of text rows starts: one per line that holds text.
        pitch = scaled(13)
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
