# SPDX-License-Identifier: MIT
"""The fixed texts as the program draws them: every line whole, unwrapped,
on its own row, exactly as expected_texts holds them."""

import unittest

from expected_texts import KEY_SUMMARY, LISTING, REFERENCE
from harness import TEXT_PROBE, AppTestCase, panel_layout, wait_until

PITCH = 13  # pixels from one memo line to the next
DESCENT = 3  # how far a line reaches below its baseline
KEY_MEMO = (8, 8, 97, 201)  # Memo1 in its panel: left, top, width, height


def paints(placed, lines):
    """The runs of drawn (y, text) whose text is one of lines, split where
    the baseline goes up again: each run is one paint, top to bottom."""
    wanted = set(lines) - {""}
    runs, run = [], []
    for _, y, text in placed:
        if text not in wanted:
            continue
        if run and y <= run[-1][0]:
            runs.append(run)
            run = []
        run.append((y, text))
    return runs + ([run] if run else [])


def rows_shown(run, lines):
    """The line numbers a paint shows, if some placing of it on the rows
    puts each drawn text on a row that holds that very text; else None."""
    top_y, top_text = run[0]
    for first in (i for i, line in enumerate(lines) if line == top_text):
        rows = [first + (y - top_y) // PITCH for y, _ in run]
        if all((y - top_y) % PITCH == 0 and row < len(lines) and lines[row] == text
               for (y, text), row in zip(run, rows)):
            return set(rows)
    return None


@unittest.skipUnless(TEXT_PROBE, "needs the text probe")
class DrawnTexts(AppTestCase):
    # The user's language settings, and the texts they must bring.
    ENV = None
    KEY_SUMMARY = KEY_SUMMARY
    REFERENCE = REFERENCE

    def setUp(self):
        self.start_window(env=self.ENV)
        self.layout = panel_layout(self.server.width, self.server.height)

    def test_key_summary_fits_its_memo_whole_and_unwrapped(self):
        lines = wait_until(lambda: self.app.drawn_lines(self.KEY_SUMMARY),
                           what=f"the key summary drawn line by line; drawn: {self.app.texts()}")
        baselines = [y for _, y, _ in lines]
        self.assertEqual(baselines, [baselines[0] + PITCH * i for i in range(len(lines))])
        _, top, _, height = KEY_MEMO
        self.assertGreater(baselines[0] - PITCH + DESCENT, top - 1, "the first line is cut at the top")
        self.assertLessEqual(baselines[-1] + DESCENT, top + height, "the last line is cut at the bottom")

    def assert_every_line_on_its_row(self, panel, lines, what):
        """Wheels the panel's box down until every line of the memo has been
        drawn, each paint on the memo's rows."""
        left, top, width, height = self.layout[panel]
        wheel_at = (left + width // 2, top + height // 2)
        needed = {i for i, line in enumerate(lines) if line.strip()}
        shown = set()

        def all_shown():
            for run in paints(self.app.placed_texts(), lines):
                rows = rows_shown(run, lines)
                self.assertIsNotNone(rows, f"{what} lines drawn off their rows: {run}")
                shown.update(rows)
            if needed <= shown:
                return True
            if shown:  # the first paint, at the top, is in: on down
                self.server.xdotool("mousemove", *wheel_at, "click", "--repeat", 3, 5)
            return False
        try:
            wait_until(all_shown, interval=0.2, what=f"every {what} line drawn")
        except AssertionError as e:
            raise AssertionError(f"{e}; lines never drawn: {sorted(needed - shown)}") from None

    def test_listing_shows_every_line_on_its_row(self):
        self.assert_every_line_on_its_row("pSrc", LISTING, "listing")

    def test_reference_shows_every_line_on_its_row(self):
        self.assert_every_line_on_its_row("pManual", self.REFERENCE, "reference")


if __name__ == "__main__":
    unittest.main()
