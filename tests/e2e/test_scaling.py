# SPDX-License-Identifier: MIT
"""The program on a high-density screen: a 3840x2160 server whose X
resources say Xft.dpi as DUNREL_DPI gives (192 unless set), as desktops
publish it. The layout is the design's at dpi / 96 times its size, its texts
drawn by Xft at that size, and input is read in design pixels."""

import os
import subprocess
import time
import unittest

import numpy

from expected_texts import KEY_SUMMARY, LISTING
from harness import TEXT_PROBE, AppTestCase, Dunrel, XServer, panel_layout, wait_until

DPI = int(os.environ.get("DUNREL_DPI", "192"))
SCALE = DPI / 96
SCREEN = "3840x2160x24"
LINE = 13  # the design's line pitch

# Bars on the lines in view at start: listing line, and the bar's left,
# top and width in the design (its height is 9).
BARS_IN_VIEW = [(12, 128, 159, 97), (14, 99, 186, 97), (15, 99, 199, 97), (16, 99, 212, 97),
                (17, 99, 225, 97), (21, 99, 274, 97), (22, 99, 287, 97), (23, 99, 300, 97),
                (24, 99, 313, 97)]
SRC_INSET = 6  # pSrc's bevel and border: where its scroll box starts


def scaled(x, scale=SCALE):
    """A design edge in device pixels, halves rounded up, as the form layer does."""
    return int(numpy.floor(x * scale + 0.5))


def scaled_rect(rect, scale=SCALE):
    left, top, width, height = rect
    return (scaled(left, scale), scaled(top, scale),
            scaled(left + width, scale) - scaled(left, scale),
            scaled(top + height, scale) - scaled(top, scale))


def scaled_layout(width, height, scale=SCALE):
    """Where the panels belong on a width x height screen at a scale: the
    design's layout on the screen's size in design pixels, scaled."""
    design = panel_layout(round(width / scale), round(height / scale))
    return {name: scaled_rect(rect, scale) for name, rect in design.items()}


def near(a, b, slack=1):
    return all(abs(x - y) <= slack for x, y in zip(a, b))


class HighDensityCase(AppTestCase):
    """Starts the program on a server whose resources carry Xft.dpi."""

    def start_at(self, dpi=DPI, env=None, size=SCREEN):
        self.server = XServer(size)
        self.addCleanup(self.server.close)
        if dpi is not None:
            subprocess.run(["xrdb", "-merge", "-"], input=f"Xft.dpi: {dpi}\n", text=True,
                           env=self.server.env, check=True, timeout=30)
        self.app = Dunrel(self.server, env)
        self.addCleanup(self.app.stop)
        self.app.wait_window()
        return self.app

    def panels_at(self, layout):
        """Waits until every panel is a mapped child window at its place,
        give or take a pixel, and returns the children."""
        def placed():
            children = [c for c in self.app.panels() if c.mapped]
            missing = [name for name, rect in layout.items()
                       if not any(near(c.rect, rect) for c in children)]
            return not missing
        wait_until(placed, what=f"the panels at {layout}; children: {self.app.panels()}")

    def drawn(self, fragment):
        """Where the listing line starting with fragment was last drawn: its
        baseline's start in the listing panel."""
        placed = [(x, y) for x, y, text in self.app.placed_texts() if text.startswith(fragment)]
        return placed[-1] if placed else None


@unittest.skipUnless(TEXT_PROBE, "needs the text probe")
class Geometry(HighDensityCase):
    def setUp(self):
        self.start_at()
        self.layout = scaled_layout(self.server.width, self.server.height)

    def test_panels_stand_at_their_design_places_scaled(self):
        self.panels_at(self.layout)
        self.assertTrue(near(self.layout["pCaption"], (0, 0, 3840, scaled(41))), self.layout)

    def test_listing_lines_follow_the_scaled_pitch_under_their_bars(self):
        pitch = scaled(LINE)
        rows = pitch / LINE  # device pixels per design pixel down the listing
        wait_until(lambda: self.drawn(LISTING[24]), what="the listing drawn")
        baselines = {}
        for n in range(25):
            if LISTING[n] and LISTING.count(LISTING[n]) == 1:
                where = self.drawn(LISTING[n])
                self.assertIsNotNone(where, f"line {n} not drawn")
                baselines[n] = where[1]
        first = min(baselines)
        for n, y in baselines.items():
            self.assertEqual(y - baselines[first], (n - first) * pitch, f"line {n} off the pitch")

        sx, sy, _, _ = self.layout["pSrc"]
        shot = self.server.grab(*self.layout["pSrc"])
        descent = scaled(3)
        inset = scaled(SRC_INSET)
        for line, left, top, width in BARS_IN_VIEW:
            with self.subTest(line=line):
                bar_top = inset + scaled(top, rows)
                bar_bottom = inset + scaled(top + 9, rows)
                # The bar lies inside its line's row (whose descent is the
                # font's, give or take a pixel).
                self.assertGreaterEqual(bar_top, baselines[line] + descent - pitch - 1)
                self.assertLessEqual(bar_bottom, baselines[line] + descent + 1)
                # And it is drawn there: not the listing's black, not its yellow.
                x = sx + inset + scaled(left + width // 2)
                y = sy + (bar_top + bar_bottom) // 2
                colour = shot.pixel(x, y)
                self.assertTrue(min(colour) > 60, f"no bar at {(x, y)}: {colour}")

    def test_key_summary_is_unwrapped_and_readout_inside_its_panel(self):
        lines = wait_until(lambda: self.app.drawn_lines(KEY_SUMMARY), what=f"the key summary line by line; drawn: {self.app.texts()}")
        baselines = [y for _, y, _ in lines]
        self.assertEqual(baselines, [baselines[0] + scaled(LINE) * i for i in range(len(lines))])
        self.assertLessEqual(baselines[-1] + scaled(3), scaled(8 + 201) + 1, "the last line is cut")

        fps = self.layout["pFPS"]
        label = wait_until(lambda: [(x, y) for x, y, t in self.app.placed_texts() if t == "FPS:"],
                           what="the readout's label drawn")[-1]
        self.assertTrue(0 < label[0] < fps[2] and 0 < label[1] < fps[3], (label, fps))
        # The label's text is drawn at the scaled size: as tall as the
        # design's 11-px face is at this scale, give or take hinting.
        shot = self.server.grab(*fps)
        rows = numpy.nonzero((shot.pixels.astype(int)[:, :, 0] > 128).any(axis=1))[0]
        self.assertGreaterEqual(rows.max() - rows.min() + 1, scaled(8), "the readout's text is not scaled")


@unittest.skipUnless(TEXT_PROBE, "needs the text probe")
class Input(HighDensityCase):
    """The mouse at 192 dpi: bars' arrows at their scaled places, the wheel
    by three scaled lines, a drag in design pixels."""

    def setUp(self):
        self.start_at()
        self.layout = scaled_layout(self.server.width, self.server.height)
        self.panels_at(self.layout)

    def test_a_bars_arrow_at_its_scaled_place_changes_its_line(self):
        wait_until(lambda: self.drawn("  ambient[0]:="), what="the listing drawn")
        sx, sy, _, _ = self.layout["pSrc"]
        inset = scaled(SRC_INSET)
        right_end = sx + inset + scaled(99 + 97)
        y = sy + inset + scaled(186 + 4.5)
        self.server.xdotool("mousemove", right_end - scaled(4), y, "click", 1)
        wait_until(lambda: any(t == "  ambient[0]:= 0.2;" for t in self.app.texts()),
                   what="the ambient line to read 0.2")

    def test_a_notch_of_the_wheel_scrolls_three_scaled_lines(self):
        fragment = "  Scene_Complexity:="
        before = wait_until(lambda: self.drawn(fragment), what="the listing drawn")
        sx, sy, sw, sh = self.layout["pSrc"]
        self.server.xdotool("mousemove", sx + sw // 2, sy + sh // 2, "click", 5)
        wait_until(lambda: self.drawn(fragment) != before, what="the listing to scroll")
        self.assertEqual(before[1] - self.drawn(fragment)[1], 3 * scaled(LINE))

    def test_a_drag_turns_the_view_by_design_pixels(self):
        # The same hand movement: 200 px here turns the view as far as
        # 100 px does on a 96-dpi screen of the same size.
        here = self.view_after_drag(200)
        self.app.stop()
        self.server.close()
        self.start_at(dpi=None)
        self.panels_at(scaled_layout(self.server.width, self.server.height, 1))
        at_96 = self.view_after_drag(100)
        self.assertLess(differing(here, at_96), 0.03, "the views differ")
        twice = self.view_after_drag(100)  # 200 px in all at 96 dpi: the view turned on
        self.assertGreater(differing(here, twice), 0.3, "a drag at 96 dpi did not turn the view")

    def view_after_drag(self, dx):
        """The still part of the view after a one-motion left-button drag
        by dx device pixels across the middle of the screen."""
        x, y = 1400, 800
        view = wait_until(lambda: lit(still_view(self.server)), what="the picture")
        self.server.xdotool("mousemove", x, y)
        self.server.xdotool("mousedown", 1)
        # Apart, or FLTK merges press and motion into no drag at all.
        time.sleep(0.2)
        # One motion, so the camera sees one movement whatever the frame rate.
        self.server.xdotool("mousemove", x + dx, y)
        wait_until(lambda: differing(view, still_view(self.server)) > 0.3, what="the drag to turn the view")
        self.server.xdotool("mouseup", 1)
        last = [still_view(self.server)]

        def settled():
            now = still_view(self.server)
            done = differing(last[0], now) < 0.03
            last[0] = now
            return done
        wait_until(settled, what="the view to hold still after the drag")
        return last[0]


# The middle of the screen, where no panel lies at either scale.
VIEW = (1000, 900, 1800, 1100)
STEP = 4


def view_shot(server):
    return server.grab(*VIEW).pixels[::STEP, ::STEP].astype(numpy.int16)


def still_view(server):
    """The lit pixels of the view that hold still over three shots (walls,
    marker: not the rippling surface), and their colours."""
    shots = []
    for _ in range(3):
        shots.append(view_shot(server))
        time.sleep(0.2)
    still = numpy.all([(numpy.abs(shots[0] - s) <= 6).all(axis=-1) for s in shots[1:]], axis=0)
    return shots[0], still & shots[0].any(axis=-1)


def lit(view):
    """The view, if enough of it is lit and still to compare."""
    return view if view[1].sum() > 500 else None


def differing(a, b):
    """The share of pixels still in both views whose colours differ."""
    (colours_a, still_a), (colours_b, still_b) = a, b
    both = still_a & still_b
    either = still_a | still_b
    if not either.any():
        return 0.0
    same = both & ~(numpy.abs(colours_a - colours_b) > 24).any(axis=-1)
    return 1 - same.sum() / either.sum()


class Sources(HighDensityCase):
    """Where the scale comes from: DUNREL_SCALE over Xft.dpi over GDK_SCALE,
    1 where nothing says; any of them that gives no scale from 1 to 4 gives 1
    and says so."""

    CASES = [
        # Xft.dpi, environment, scale, whether stderr has a line about it
        (192, {"DUNREL_SCALE": "1.5"}, 1.5, False),
        (None, {}, 1, False),
        (None, {"GDK_SCALE": "2"}, 2, False),
        (144, {"GDK_SCALE": "3"}, 1.5, False),
        (120, {}, 1.25, False),
        (960, {}, 1, True),  # each source out of range gives 1 and a line
        ("1e6", {}, 1, True),
        ("1" * 22, {}, 1, True),
        (None, {"GDK_SCALE": "1000"}, 1, True),
        (None, {"GDK_SCALE": "2147483647"}, 1, True),
        ("abc", {"GDK_SCALE": "2"}, 2, False),  # a resource that is no number is none
        (192, {"DUNREL_SCALE": "abc"}, 1, True),
        (192, {"DUNREL_SCALE": "0"}, 1, True),
        (192, {"DUNREL_SCALE": "100"}, 1, True),
    ]

    def test_the_scale_each_setting_gives(self):
        for dpi, env, scale, complains in self.CASES:
            with self.subTest(dpi=dpi, env=env):
                self.start_at(dpi, env, size="1920x1080x24")
                self.panels_at(scaled_layout(self.server.width, self.server.height, scale))
                lines = [line for line in self.app.stderr.splitlines()
                         if line.startswith("dunrel: ") and "scale is 1" in line]
                self.assertEqual(len(lines), 1 if complains else 0, self.app.stderr)
                self.app.stop()
                self.server.close()


if __name__ == "__main__":
    unittest.main()
