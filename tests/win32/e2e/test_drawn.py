# SPDX-License-Identifier: MIT
"""The panels of dunrel.exe as drawn on screen: bevels, texts and the rows of
their lines, read off screenshots and held against the Linux program's rows;
and the memos' lines as the edit controls lay them out, against the Linux
program's lines.

Wine 8 draws no child window over a window that OpenGL draws into (the
panels stay black), so there the drawn cases skip; Wine 10 draws them."""

import json
import subprocess
import unittest

import numpy

from wine_harness import PANELS, READOUT, WINE, WineTestCase, descendants, wait_until
from expected_texts import KEY_SUMMARY, LISTING, REFERENCE  # found through the harness's path

# The Linux program's memo rows: 13 pixels apart, the first line's glyphs
# starting 3 pixels below the memo's top.
PITCH = 13
FIRST_ROW = 3
LISTING_BOX = (6, 6, 341, 348)
REFERENCE_BOX = (9, 9, 410, 303)
KEY_MEMO = (8, 8, 97, 201)


def wine_major():
    out = subprocess.run([WINE, "--version"], capture_output=True, text=True, timeout=30).stdout
    try:
        return int(out.strip().removeprefix("wine-").split(".")[0])
    except ValueError:
        return 0


WINE_MAJOR = wine_major()
needs_drawn_panels = unittest.skipIf(WINE_MAJOR < 10, f"Wine {WINE_MAJOR or '?'} draws no child windows over the "
                                     "GL window (the panels stay black); Wine 10 does")


def text_mask(pixels):
    """Where the panels' yellow text is, anti-aliased edges included."""
    p = pixels.astype(numpy.int16)
    return (p[..., 0] > 120) & (p[..., 1] > 120) & (p[..., 2] < 90)


def grey(pixels, low, high):
    """Which pixels are a grey between low and high."""
    p = pixels.astype(numpy.int16)
    return ((p.max(axis=-1) - p.min(axis=-1)) <= 8) & (p.min(axis=-1) >= low) & (p.max(axis=-1) <= high)


def ink_runs(mask):
    """The runs of rows (or columns) of a mask that hold ink, as (first, last)."""
    runs = []
    for i in numpy.nonzero(mask.any(axis=1))[0].tolist():
        if runs and i == runs[-1][1] + 1:
            runs[-1][1] = i
        else:
            runs.append([i, i])
    return [tuple(r) for r in runs]


def text_rows(image, rect):
    """The rows of memo lines that hold text in rect (a memo's visible part,
    in screen coordinates); fails where a line's glyphs leave their row."""
    x, y, width, height = rect
    runs = ink_runs(text_mask(image.crop(x, y, width, height).pixels))
    rows = set()
    for top, bottom in runs:
        row = (top - FIRST_ROW) // PITCH
        band = FIRST_ROW + PITCH * row
        if top < FIRST_ROW or bottom >= band + PITCH:
            raise AssertionError(f"text at {top}..{bottom} px leaves its {PITCH}-px row {row} "
                                 f"({band}..{band + PITCH - 1}); every run: {runs}")
        rows.add(row)
    return rows


def child_at(window, rect, class_name=None):
    found = [c for c in window["children"] if tuple(c["rect"]) == rect
             and (class_name is None or c["class"].lower() == class_name)]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} children at {rect}: {[(c['class'], c['rect']) for c in window['children']]}")
    return found[0]


class MemoLines(WineTestCase):
    """The memos' lines as the edit controls lay them out, on any Wine: no
    pixels are read."""

    def test_each_memo_lays_out_the_linux_lines_on_the_linux_rows(self):
        # Wrapped where the control wraps, against the Linux program's lines
        # (its suite reads them off what it draws, each on its own 13-pixel
        # row): the same texts, one line each, 13 pixels apart.
        self.start_window()
        panels = self.app.panels()[0]
        memos = {tuple(m["screen"]): m for m in json.loads(self.app.probe("memos"))}
        for name, rect, expected in (("pHelp", KEY_MEMO, KEY_SUMMARY), ("pSrc", LISTING_BOX, LISTING),
                                     ("pManual", REFERENCE_BOX, REFERENCE)):
            with self.subTest(panel=name):
                memo = child_at(panels[name], rect)
                if memo["class"].lower() != "edit":  # a scroll box, around its memo
                    memo = [c for c in memo["children"] if c["class"].lower() == "edit"][0]
                laid = memos[tuple(memo["screen"])]
                self.assertEqual([line["text"] for line in laid["lines"]], expected)
                self.assertEqual(laid["first"], 0)
                tops = [line["y"] for line in laid["lines"] if line["y"] is not None]
                self.assertEqual(tops, [PITCH * i for i in range(len(tops))])


@needs_drawn_panels
class DrawnPanels(WineTestCase):
    def setUp(self):
        self.start_drawing()
        self.park_pointer()
        self.panels = self.app.panels()[0]

    def wait_drawn(self, name):
        """Waits until the panel shows its bevel and some text; returns the shot."""
        x, y, width, height = self.layout[name]

        def drawn():
            shot = self.server.grab()
            part = shot.crop(x, y, width, height).pixels
            bevel = (grey(part[0, 1:-1], 200, 255).mean() > 0.9 and grey(part[1:-1, 0], 200, 255).mean() > 0.9
                     and grey(part[-1, 1:-1], 60, 199).mean() > 0.9 and grey(part[1:-1, -1], 60, 199).mean() > 0.9)
            return bevel and text_mask(part).sum() > 20 and shot
        return wait_until(drawn, interval=0.2, what=f"{name} drawn with its bevel and text")

    def test_each_panel_is_drawn_with_its_bevel_black_face_and_yellow_text(self):
        for name in PANELS:
            with self.subTest(panel=name):
                shot = self.wait_drawn(name)
                x, y, width, height = self.layout[name]
                inside = shot.crop(x + 1, y + 1, width - 2, height - 2).pixels
                # Black but for text, the memos' scroll bars and the listing's bars.
                self.assertGreater((inside.max(axis=-1) < 16).mean(), 0.5, name)

    def test_key_summary_is_whole_and_unwrapped_on_the_linux_rows(self):
        shot = self.wait_drawn("pHelp")
        memo = child_at(self.panels["pHelp"], KEY_MEMO, "edit")
        self.assertEqual(len(KEY_SUMMARY), 15)
        self.assertEqual(KEY_SUMMARY[-1], "Q - Konec")
        # Every line on its own row, the last one too, and nothing below.
        self.assertEqual(text_rows(shot, memo["screen"]), set(range(len(KEY_SUMMARY))))

    def test_every_listing_line_lies_on_the_row_its_bar_was_laid_on(self):
        shot = self.wait_drawn("pSrc")
        box = child_at(self.panels["pSrc"], LISTING_BOX)
        bx, by, bwidth, bheight = box["screen"]
        memo = [c for c in box["children"] if c["class"].lower() == "edit"][0]
        mx, my, mwidth, _ = memo["screen"]
        visible_rows = (by + bheight - my - FIRST_ROW) // PITCH  # rows wholly inside the box
        rows = {r for r in text_rows(shot, (mx, my, mwidth, by + bheight - my)) if r < visible_rows}
        self.assertEqual(rows, {i for i, line in enumerate(LISTING[:visible_rows]) if line.strip()})
        bars = [c for c in box["children"] if c["class"].lower() == "scrollbar"]
        in_view = [b for b in bars if b["screen"][1] + b["screen"][3] <= by + bheight]
        self.assertGreater(len(in_view), 5)
        # The design lays each bar a pixel or two off its row's top; its
        # middle lies on the line it rewrites.
        for bar in in_view:
            middle = bar["screen"][1] + bar["screen"][3] // 2 - my
            row = (middle - FIRST_ROW) // PITCH
            with self.subTest(bar=bar["rect"]):
                self.assertIn(row, rows, f"the bar at {middle} px lies on row {row}, which shows no text")

    def test_reference_text_wraps_inside_its_memo_clear_of_the_scroll_bar(self):
        shot = self.wait_drawn("pManual")
        box = child_at(self.panels["pManual"], REFERENCE_BOX)
        memo = [c for c in box["children"] if c["class"].lower() == "edit"][0]
        bx, by, bwidth, bheight = box["screen"]
        mx, my, mwidth, _ = memo["screen"]
        part = text_mask(shot.crop(bx, by, bwidth, bheight).pixels)
        columns = numpy.nonzero(part.any(axis=0))[0]
        self.assertTrue(len(columns), "no reference text drawn")
        # A line cut by the memo's edge would reach its last columns.
        self.assertLess(bx + int(columns.max()), mx + mwidth - 2, "a reference line runs to the memo's edge")
        # Ink in the rows of the Linux lines that hold text, and only there.
        in_view = (by + bheight - my - FIRST_ROW) // PITCH
        rows = {r for r in text_rows(shot, (mx, my, mwidth, by + bheight - my)) if r < in_view}
        self.assertEqual(rows, {i for i, line in enumerate(REFERENCE[:in_view]) if line.strip()})

    def test_picture_shows_where_a_hidden_panel_was_every_time(self):
        x, y, width, height = self.layout["pHelp"]
        for round in range(3):
            with self.subTest(round=round):
                self.app.key("h")
                wait_until(lambda: not self.app.panels()[0].get("pHelp", {}).get("visible", False),
                           interval=0.2, what="pHelp hidden")

                def uncovered():
                    part = self.server.grab(x, y, width, height).pixels
                    return (not text_mask(part).any() and not grey(part[1:-1, 0], 200, 255).all()
                            and part.any(axis=-1).mean() > 0.3)
                wait_until(uncovered, interval=0.2, what="the picture where pHelp was, with no trace of it")
                self.app.key("h")
                self.wait_drawn("pHelp")

    def test_readout_shows_fps_and_a_number(self):
        self.wait_drawn("pFPS")

        def both_drawn():
            labels = [c for c in descendants(self.app.panels()[0]["pFPS"]) if c["class"].lower() == "static"]
            shot = self.server.grab()
            drawn = []
            for label in labels:
                x, y, width, height = label["screen"]
                if width and height and text_mask(shot.crop(x, y, width, height).pixels).sum() > 5:
                    drawn.append(label["text"])
            return "FPS:" in drawn and any(READOUT.match(t) for t in drawn)
        wait_until(both_drawn, interval=0.5, what="FPS: and a number drawn in pFPS")

if __name__ == "__main__":
    unittest.main()
