# SPDX-License-Identifier: MIT
"""The reference panel's lines whole, at scales 1, 1.25, 1.5 and 2, in Czech
and in English: the memo's text area spans the memo, from its left edge to
its right one, which stands just short of the scroll box's bar; every line's
ink ends inside it and is drawn to its last column, before and after the box
is scrolled to its end."""

import time
import unittest

from expected_texts import REFERENCE, english
from harness import TEXT_PROBE, AppTestCase, wait_until
from test_languages import CZECH, ENGLISH
from test_scaling import near, scaled, scaled_layout

# The scroll box in the reference panel, its single-line border, the memo's
# width and the box's bar, in design pixels: the memo reaches from the box's
# border to two pixels short of the bar.
BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM = 9, 9, 419, 312
MEMO_WIDTH, BAR_WIDTH = 390, 16
ASCENT, DESCENT = 10, 3
# The three attenuation names stand on one line, the first of their entry,
# which is wider than any memo of the design's width can show.
NAMES = "        GL_CONSTANT_ATTENTUATION, GL_LINEAR_ATTENTUATION, GL_QUADRATIC_ATTENTUATION"


class ReferenceLines:
    SCALE = 1
    SIZE = "1920x1080x24"

    def check(self, language, lines):
        env = dict(language, DUNREL_SCALE=str(self.SCALE))
        app = self.start_window(env=env)
        width, height = self.server.width, self.server.height
        panel = scaled_layout(width, height, self.SCALE)["pManual"]
        wait_until(lambda: any(c.mapped and near(c.rect, panel) for c in app.panels()),
                   what=f"the reference panel at {panel}")
        px, py, pw, ph = panel
        s = lambda x: scaled(x, self.SCALE)
        edge = max(s(1), 1)
        memo_left = s(BOX_LEFT) + edge
        memo_right = memo_left + s(MEMO_WIDTH)
        top, bottom = s(BOX_TOP) + edge, s(BOX_BOTTOM) - edge
        wanted = {line for line in lines if line.strip() and line != NAMES}
        checked, mark = set(), 0
        for _ in range(2):
            drawn = wait_until(lambda: self.settled(app, wanted, mark), what="the reference text drawn")
            shot = self.server.grab(px, py, pw, ph).pixels.astype(int)
            # The bar: the first light column right of the memo, halfway down.
            row = shot[ph // 2]
            bar = next(x for x in range(memo_right, pw) if row[x].min() > 100)
            self.assertEqual(bar, s(BOX_RIGHT) - edge - s(BAR_WIDTH), "the box's bar is not where the design has it")
            self.assertGreater(bar, memo_right)
            lit = shot.max(axis=-1) > 24
            for x, y, right, text in drawn:
                with self.subTest(line=text, scale=self.SCALE):
                    self.assertEqual(x, memo_left, "the line does not start at the memo's left edge")
                    self.assertLessEqual(right, memo_right, "the line's ink reaches past the memo")
                    if y - s(ASCENT) < top or y + s(DESCENT) > bottom:
                        continue  # partly behind the box's border
                    columns = lit[y - s(ASCENT):y + s(DESCENT), :bar].any(axis=0).nonzero()[0]
                    # Anti-aliasing leaves the ink's last column faint.
                    self.assertGreaterEqual(int(columns.max()), right - 2, "the line's last glyph is cut")
                    checked.add(text)
            # The rest of the text, scrolled into view. The scroll draws
            # strips as it goes; the panel hidden and shown again draws the
            # lines in view once, where they end up.
            self.server.xdotool("mousemove", str(px + pw // 2), str(py + ph // 2))
            self.server.xdotool("click", "--repeat", "12", "--delay", "30", "5")
            mark = len(wait_until(lambda: self.still(app), what="the scroll to end"))
            app.key("m", "m")
        self.assertEqual(checked, wanted, "lines never shown whole")

    @staticmethod
    def still(app):
        """The drawn texts once no new one has come for a moment; None before."""
        before = app.inked_texts()
        time.sleep(0.3)
        after = app.inked_texts()
        return after if len(after) == len(before) else None

    def settled(self, app, wanted, mark):
        """The reference lines drawn since the log's entry `mark`, once the
        drawing has held still; None before."""
        drawn = self.still(app)
        last = {entry[3]: entry for entry in (drawn or [])[mark:] if entry[3] in wanted}
        return list(last.values()) if len(last) >= 15 else None

    def test_czech_lines_are_whole(self):
        self.check(CZECH, REFERENCE)

    def test_english_lines_are_whole(self):
        self.check(ENGLISH, english(REFERENCE))


def at(scale):
    return unittest.skipUnless(TEXT_PROBE, "needs the text probe")(
        type(f"AtScale{str(scale).replace('.', '_')}", (ReferenceLines, AppTestCase), {"SCALE": scale}))


AtScale1 = at(1)
AtScale1_25 = at(1.25)
AtScale1_5 = at(1.5)
AtScale2 = at(2)

if __name__ == "__main__":
    unittest.main()
