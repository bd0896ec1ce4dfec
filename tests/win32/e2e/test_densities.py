# SPDX-License-Identifier: MIT
"""The panels' texts fit at 96, 120, 144 and 192 dpi (the prefix's LogPixels,
as Windows' display settings set it at 100 % to 200 %), read off the screen:
the key summary's 15 lines unwrapped, "FPS:" and the readout inside their
panel, every listing line ending before its bar, the reference lines whole
inside their memo, short of the box's bar, and on the Linux program's rows.
Wine 8 draws no child window over the GL window; Wine 10 does."""

import json
import unittest

import numpy

from wine_harness import READOUT, WineTestCase, descendants, wait_until
from expected_texts import KEY_SUMMARY, REFERENCE  # found through the harness's path
from test_drawn import KEY_MEMO, LISTING_BOX, REFERENCE_BOX, ink_runs, needs_drawn_panels, text_mask
from test_high_density import AtDensity, near

# The three attenuation names on the first line of their entry are wider
# than a memo of the design's width shows: that line runs past its edge.
ATTENUATION_NAMES = "        GL_CONSTANT_ATTENTUATION, GL_LINEAR_ATTENTUATION, GL_QUADRATIC_ATTENTUATION"


class Density(AtDensity):
    """The checks at one density; a case class per density below."""

    def setUp(self):
        self.start_at_dpi()
        self.panels = self.wait_panels()
        self.pitch = self.scaled(13)
        # The texts drawn, and the picture running beneath them.
        wait_until(lambda: text_mask(self.server.grab(*self.layout["pManual"]).pixels).sum() > 500, interval=0.2,
                   what="the reference text drawn")
        self.shot = self.server.grab()

    def child(self, panel, design_rect):
        rect = self.scaled_rect(design_rect)
        found = [c for c in self.panels[panel]["children"] if near(c["rect"], rect)]
        self.assertEqual(len(found), 1, (panel, rect, [c["rect"] for c in self.panels[panel]["children"]]))
        return found[0]

    def mask(self, rect):
        return text_mask(self.shot.crop(*rect).pixels)

    def memo_lines(self, memo):
        laid = {tuple(m["screen"]): m for m in json.loads(self.app.probe("memos"))}
        return laid[tuple(memo["screen"])]["lines"]

    def test_key_summary_shows_its_15_lines_unwrapped_q_last(self):
        memo = self.child("pHelp", KEY_MEMO)
        self.assertEqual([line["text"] for line in self.memo_lines(memo)], KEY_SUMMARY)
        runs = ink_runs(self.mask(memo["screen"]))
        # One run of ink per line, each on its own row of the pitch.
        self.assertEqual(len(runs), len(KEY_SUMMARY), runs)
        first = runs[0][0]
        for row, (top, bottom) in enumerate(runs):
            self.assertLess(bottom, first + self.pitch * (row + 1), (row, runs))
        self.assertGreater(runs[-1][0], first + self.pitch * (len(KEY_SUMMARY) - 1) - self.pitch // 2, runs)

    def test_readout_and_its_label_lie_whole_inside_their_panel(self):
        def shown():
            found = {c["text"]: c for c in descendants(self.wait_panels()["pFPS"]) if c["class"].lower() == "static"}
            return any(READOUT.match(t) for t in found) and found
        labels = wait_until(shown, interval=0.5, what="a figure in the readout")
        self.shot = self.server.grab()
        self.assertIn("FPS:", labels)
        # The colon ends the label, a narrow group of columns of its own,
        # short of the label's edge.
        x, y, width, height = labels["FPS:"]["screen"]
        columns = ink_runs(self.mask((x, y, width, height)).T)
        self.assertGreaterEqual(len(columns), 3, columns)
        self.assertLessEqual(columns[-1][1] - columns[-1][0] + 1, self.scaled(2), f"no colon last: {columns}")
        self.assertLess(columns[-1][1], width - 1, "the label's text reaches its edge")
        readout = [c for t, c in labels.items() if READOUT.match(t)]
        self.assertTrue(readout, labels)
        px, py, pwidth, pheight = self.layout["pFPS"]
        bevel = self.scaled(1)
        inside = self.mask((px + bevel, py + bevel, pwidth - 2 * bevel, pheight - 2 * bevel))
        used = numpy.nonzero(inside.any(axis=0))[0]
        self.assertLess(int(used.max()), pwidth - 2 * bevel - 1, "the readout runs to the panel's edge")
        rx = readout[0]["screen"][0] - px - bevel
        self.assertTrue(inside[:, rx:].any(), "no readout drawn")

    def test_every_listing_line_ends_before_its_bar(self):
        box = self.child("pSrc", LISTING_BOX)
        memo = [c for c in box["children"] if c["class"].lower() == "edit"][0]
        mx, my, _, _ = memo["screen"]
        lines = self.memo_lines(memo)
        bars = [c for c in box["children"] if c["class"].lower() == "scrollbar"]
        self.assertEqual(len(bars), 25)
        for bar in bars:
            bx, by, bwidth, bheight = bar["screen"]
            middle = by + bheight // 2 - my
            line = [ln for ln in lines if ln["y"] is not None and ln["y"] <= middle < ln["y"] + self.pitch]
            with self.subTest(bar=bar["rect"]):
                self.assertEqual(len(line), 1, middle)
                self.assertIsNotNone(line[0]["right"])
                self.assertLess(line[0]["right"], bx - mx, f"{line[0]['text']!r} runs under its bar")
                # On screen: a blank column at least between the text and the bar.
                if by + bheight <= box["screen"][1] + box["screen"][3]:
                    row = self.mask((mx, my + line[0]["y"], bx - mx, self.pitch))
                    self.assertFalse(row[:, -1].any(), f"{line[0]['text']!r} drawn up to its bar")

    def test_reference_lines_end_inside_the_memo_short_of_the_bar(self):
        box = self.child("pManual", REFERENCE_BOX)
        memo = [c for c in box["children"] if c["class"].lower() == "edit"][0]
        bx, by, bwidth, bheight = box["screen"]
        mx, my, mwidth, _ = memo["screen"]
        edge = mx - bx  # the box's border: one pixel at any density, as Windows draws it
        self.assertEqual(mwidth, self.scaled(390))
        # The box's bar: the first light column right of the memo, halfway down.
        row = self.shot.crop(mx + mwidth, by + bheight // 2, bx + bwidth - mx - mwidth, 1).pixels[0].astype(int)
        bar = mx + mwidth + next(x for x in range(len(row)) if row[x].min() > 100)
        self.assertGreater(bar, mx + mwidth, "the memo reaches under the box's bar")
        lines = self.memo_lines(memo)
        shown = self.mask((mx, by + edge, bar - mx, bheight - 2 * edge))
        for line in lines[:-1]:
            if not line["text"].strip() or line["text"] == ATTENUATION_NAMES:
                continue
            with self.subTest(line=line["text"]):
                self.assertLessEqual(line["inked"], mwidth, "the line runs past the memo's edge")
                # Drawn to its last glyph where the box shows the whole row.
                top = my + line["y"] - by - edge
                if 0 <= top and top + self.pitch <= bheight - 2 * edge:
                    columns = numpy.nonzero(shown[top:top + self.pitch].any(axis=0))[0]
                    self.assertGreaterEqual(int(columns.max()), line["inked"] - self.scaled(3),
                                            "the line's last glyph is not drawn")

    def test_reference_text_lies_on_the_linux_rows(self):
        box = self.child("pManual", REFERENCE_BOX)
        memo = [c for c in box["children"] if c["class"].lower() == "edit"][0]
        self.assertEqual([line["text"] for line in self.memo_lines(memo)], REFERENCE)
        bx, by, bwidth, bheight = box["screen"]
        mx, my, mwidth, _ = memo["screen"]
        runs = ink_runs(self.mask((mx, my, mwidth, by + bheight - my)))
        first = runs[0][0]
        in_view = (by + bheight - my - first) // self.pitch
        rows = set()
        for top, bottom in runs:
            row = (top - first + self.pitch // 4) // self.pitch
            self.assertLess(bottom, first + self.pitch * (row + 1), f"text at {top}..{bottom} leaves row {row}")
            if row < in_view:
                rows.add(row)
        self.assertEqual(rows, {i for i, line in enumerate(REFERENCE[:in_view]) if line.strip()})


def at(dpi):
    return needs_drawn_panels(type(f"At{dpi}Dpi", (Density, WineTestCase), {"DPI": dpi}))


At96Dpi = at(96)
At120Dpi = at(120)
At144Dpi = at(144)
At192Dpi = at(192)

if __name__ == "__main__":
    unittest.main()
