# SPDX-License-Identifier: MIT
"""The light-parameter scroll bars, the readout and the comma locale."""

import re
import unittest

from harness import TEXT_PROBE, AppTestCase, panel_layout, wait_settled, wait_until

READOUT = re.compile(r"^(\d+[.,]\d|\d[.,]\d+[eE][+-]?\d+)$")
# Listing lines are found by their start: the reference text names the same
# parameters.
CUTOFF_LINE = "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, "
COMMA_LOCALE = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}


class ListingMixin:
    """Finds listing lines by where their text was drawn and clicks the
    scroll bars that lie on them."""

    def listing_line(self, fragment):
        """Where the listing line starting with fragment was last drawn, as screen
        coordinates of its baseline's start."""
        placed = [(x, y) for x, y, text in self.app.placed_texts() if text.startswith(fragment)]
        if not placed:
            return None
        x, y = placed[-1]
        sx, sy, _, _ = self.layout["pSrc"]
        return sx + x, sy + y

    def last_line(self, fragment, texts=None):
        """The text last drawn for the listing line starting with fragment."""
        lines = [t for t in (texts or self.app.texts()) if t.startswith(fragment)]
        return lines[-1] if lines else None

    def scroll_listing_to(self, fragment):
        """Wheels the listing box down until the line is in view."""
        _, top, _, height = self.layout["pSrc"]
        sx = self.layout["pSrc"][0] + 170

        def in_view():
            where = self.listing_line(fragment)
            if where and top + 20 < where[1] < top + height - 20:
                return where
            self.server.xdotool("mousemove", sx, top + height // 2, "click", "--repeat", 3, 5)
            return None
        return wait_until(in_view, interval=0.2, what=f"the listing to show {fragment!r}")

    def click_bar(self, line_fragment, bar_left, bar_width, arrow):
        """Clicks an arrow of the scroll bar that lies on the listing line.
        bar_left is the bar's offset from the listing's left edge."""
        _, baseline = self.scroll_listing_to(line_fragment)
        # Bars stand on their line, 9 pixels high, their top about at the
        # top of the line's glyphs (10 pixels above the baseline).
        y = baseline - 6
        left = self.layout["pSrc"][0] + 6 + bar_left
        x = left + 4 if arrow == "left" else left + bar_width - 5
        self.server.xdotool("mousemove", x, y, "click", 1)


@unittest.skipUnless(TEXT_PROBE, "needs the text probe")
class Controls(ListingMixin, AppTestCase):
    def setUp(self):
        self.start_drawing()

    def test_spot_cutoff_one_step_left_turns_the_halo_into_a_cone(self):
        self.scroll_listing_to(CUTOFF_LINE)
        picture = self.picture()
        self.click_bar(CUTOFF_LINE, 251, 65, "left")
        wait_until(lambda: self.last_line(CUTOFF_LINE) == CUTOFF_LINE + "90);",
                   what="the listing to read 90")
        wait_until(lambda: picture.changed() > 0.1, what="the cone to replace the halo")
        self.click_bar(CUTOFF_LINE, 251, 65, "right")
        wait_until(lambda: self.last_line(CUTOFF_LINE) == CUTOFF_LINE + "180);",
                   what="the listing to read 180 again")
        wait_until(lambda: picture.changed() < 0.03, what="the halo to come back")

    def test_readout_shows_a_rate_above_zero(self):
        rect = self.layout["pFPS"]
        empty = self.server.grab(*rect).data

        def rate():
            values = [float(t.replace(",", ".")) for t in self.app.texts() if READOUT.match(t)]
            return values and values[-1] > 0
        wait_until(rate, what="a frame rate above 0")
        wait_until(lambda: self.server.grab(*rect).data != empty, what="the readout on screen")


@unittest.skipUnless(TEXT_PROBE, "needs the text probe")
class CommaLocale(ListingMixin, AppTestCase):
    """Numbers keep their full stop whatever the user's locale."""

    def run_and_read(self, env):
        app = self.start_window(env=env)
        layout = self.layout = panel_layout(self.server.width, self.server.height)
        wait_until(lambda: [t for t in app.texts() if READOUT.match(t) and t != "0.0"
                            and t != "0,0"], what="a frame rate in the readout")
        # One step right on the first ambient bar: 0.1 becomes 0.2.
        self.click_bar("  ambient[0]:=", 99, 97, "right")
        wait_until(lambda: self.last_line("  ambient[0]:=") != "  ambient[0]:=0.1; ",
                   what="the ambient line to be rewritten")
        shot = wait_settled(lambda: self.server.grab(*layout["pSrc"]).data,
                            what="the listing panel to settle after the click")
        texts = app.texts()
        app.stop()
        self.server.close()
        return shot, texts

    def test_readout_and_listing_keep_full_stops(self):
        plain_shot, _ = self.run_and_read({})
        comma_shot, texts = self.run_and_read(COMMA_LOCALE)
        self.assertEqual(self.last_line("  ambient[0]:=", texts), "  ambient[0]:= 0.2;")
        rates = [t for t in texts if READOUT.match(t)]
        self.assertTrue(rates)
        self.assertFalse([t for t in rates if "," in t], rates)
        self.assertEqual(plain_shot, comma_shot, "the listing looks different in a comma locale")


if __name__ == "__main__":
    unittest.main()
