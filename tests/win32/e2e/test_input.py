# SPDX-License-Identifier: MIT
"""dunrel.exe driven by real X input: keys, a scroll bar's arrows, quitting;
and its picture on screen."""

import os
import unittest

from wine_harness import PANELS, READOUT, Picture, WineTestCase, lines, wait_until

LISTING_BOX = (6, 6, 341, 348)
AMBIENT0 = (99, 186, 97, 9)  # sAMB0 over listing line 14
CUTOFF = (251, 628, 65, 9)  # sSC over listing line 48
KEY_SUMMARY_POINT = (50, 120)  # inside Memo1 on the 1280x1024 screen
TOGGLES = [("f", "pFPS"), ("h", "pHelp"), ("m", "pManual"), ("n", "pCaption"), ("z", "pSrc")]


class Keys(WineTestCase):
    def setUp(self):
        self.start_window()
        self.park_pointer()

    def visible(self):
        panels, _ = self.app.panels()
        return {name for name, panel in panels.items() if panel["visible"]}

    def test_h_hides_and_shows_the_key_summary_in_either_case(self):
        rect = self.layout["pHelp"]
        before = self.server.grab(*rect).data
        for hide, show in (("h", "H"), ("H", "h")):
            with self.subTest(hide=hide):
                self.app.key(hide)
                wait_until(lambda: self.visible() == set(PANELS) - {"pHelp"}, interval=0.2,
                           what="pHelp alone to be hidden")
                if hide == "h":
                    # The picture shows where the panel was. Only the first
                    # time: a panel shown again under Wine 8 keeps the
                    # picture's last frame on screen, and the walls there hold
                    # still. Under Wine 10 the drawn cases check every time.
                    wait_until(lambda: self.server.grab(*rect).data != before,
                               what="the picture behind pHelp")
                self.app.key(show)
                wait_until(lambda: self.visible() == set(PANELS), interval=0.2,
                           what="pHelp to be shown again")


class View(WineTestCase):
    """The walk camera and the panel keys, seen in the picture and the panels."""

    def setUp(self):
        self.start_drawing()
        self.park_pointer()
        self.picture = Picture(self.server, list(self.layout.values()))

    def wait_still(self, what):
        wait_until(lambda: self.picture.changed() < 0.03, what=what)

    def wait_moved(self, what):
        wait_until(lambda: self.picture.changed() > 0.3, what=what)

    def test_drag_turns_the_view_but_not_over_a_panel(self):
        hx, hy, hw, hh = self.layout["pHelp"]
        self.server.drag(hx + 10, hy + 10, hw - 20, hh - 20)
        self.picture.wait_frames()
        self.assertLess(self.picture.changed(), 0.03, "a drag over a panel turned the view")
        self.server.drag(self.server.width // 2, self.server.height // 2, 120, 60)
        self.wait_moved("a drag over the picture to turn the view")
        self.park_pointer()
        self.app.key("t")
        self.wait_still("T to bring the view back")

    def test_walking_while_w_is_held_and_reset(self):
        self.server.xdotool("keydown", "w")
        try:
            self.wait_moved("W held to move the view")
        finally:
            self.server.xdotool("keyup", "w")
        self.app.key("t")
        self.wait_still("T to bring the view back")

    def test_each_panel_key_hides_its_panel(self):
        for key, name in TOGGLES:
            with self.subTest(key=key):
                self.app.key(key)
                wait_until(lambda: not self.app.panels()[0][name]["visible"], interval=0.2,
                           what=f"{name} to hide")
        wait_until(lambda: not any(p["visible"] for p in self.app.panels()[0].values()), interval=0.2,
                   what="every panel hidden")
        # The whole screen is the picture's: nothing stays black where the panels were.
        wait_until(lambda: all(self.server.grab(*rect).data.strip(b"\0") for rect in self.layout.values()),
                   what="the picture where every panel was")


class Frames(WineTestCase):
    def test_picture_is_drawn_and_moves_where_no_panel_lies(self):
        self.start_drawing()
        skip = list(self.layout.values())
        first, keep = self.server.grab().sampled(4, skip)
        # The rippling surface changes with every frame.
        wait_until(lambda: (self.server.grab().sampled(4, skip)[0] != first)[keep].any(),
                   what="a new frame outside the panels")


class ListingMixin:
    """Finds the listing's memo and its scroll bars through the probe, and
    clicks the bars' arrows."""

    def listing(self):
        """The scroll box of the listing, its memo, and how far it is scrolled."""
        panels, _ = self.app.panels()
        box = [c for c in panels["pSrc"]["children"] if tuple(c["rect"]) == LISTING_BOX][0]
        memo = [c for c in box["children"] if c["class"].lower() == "edit"][0]
        return box, memo, -memo["rect"][1]

    def bar(self, rect):
        """The scroll bar at its design place in the listing, as now scrolled."""
        box, _, offset = self.listing()
        left, top, width, height = rect
        found = [c for c in box["children"] if c["class"].lower() == "scrollbar"
                 and c["rect"] == [left, top - offset, width, height]]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} scroll bars at {rect} scrolled by {offset}")
        return found[0]

    def line(self, index):
        return lines(self.listing()[1])[index]

    def click_arrow(self, rect, side):
        x, y, width, height = self.bar(rect)["screen"]
        self.server.xdotool("mousemove", x + 3 if side == "left" else x + width - 4, y + height // 2,
                            "click", "1")

    def scroll_into_view(self, rect):
        """Clicks the scroll box's track above its down arrow, a page at a time,
        until the bar lies inside the box."""
        def in_view():
            box, _, offset = self.listing()
            top = rect[1] - offset
            if 0 <= top <= LISTING_BOX[3] - rect[3]:
                return True
            x, y, width, height = box["screen"]
            self.server.xdotool("mousemove", x + width - 8, y + height - 24, "click", "1")
            return False
        wait_until(in_view, interval=0.2, what=f"the listing scrolled to show the bar at {rect}")



class ScrollBars(ListingMixin, WineTestCase):
    def setUp(self):
        self.start_window()

    def test_cut_off_bar_below_the_fold_steps_to_90_and_back_to_180(self):
        self.scroll_into_view(CUTOFF)
        for side, value in (("left", 90), ("right", 180)):
            text = f"  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, {value});"
            with self.subTest(side=side):
                self.click_arrow(CUTOFF, side)
                wait_until(lambda: self.line(48) == text, interval=0.2,
                           what=f"line 48 to read {text!r}; it reads {self.line(48)!r}")

    def test_arrows_rewrite_the_ambient_line(self):
        self.assertEqual(self.line(14), "  ambient[0]:=0.1; ")
        for side, text in (("right", "  ambient[0]:= 0.2;"), ("left", "  ambient[0]:= 0.1;"),
                           ("left", "  ambient[0]:= 0;"), ("left", "  ambient[0]:= -0.1;")):
            with self.subTest(side=side, text=text):
                self.click_arrow(AMBIENT0, side)
                wait_until(lambda: self.line(14) == text, interval=0.2,
                           what=f"line 14 to read {text!r}; it reads {self.line(14)!r}")
        self.assertEqual(self.line(15), "  ambient[1]:=0.1; ")


class CommaLocale(ListingMixin, WineTestCase):
    """Numbers keep their full stop whatever the user's locale."""

    def test_readout_and_listing_keep_full_stops(self):
        env = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "LOCPATH": os.environ.get("DUNREL_LOCPATH", "")}
        app = self.start_window(env=env)
        self.assertEqual(app.probe("decimal").strip(), ",", "Wine did not take the comma locale")
        self.click_arrow(AMBIENT0, "right")
        wait_until(lambda: self.line(14) != "  ambient[0]:=0.1; ", interval=0.2,
                   what="line 14 to be rewritten")
        self.assertEqual(self.line(14), "  ambient[0]:= 0.2;")
        rates = wait_until(lambda: [t for t in app.readouts() if t not in ("", "FPS:")], interval=0.5,
                           what="a rate in pFPS")
        self.assertRegex(rates[0], READOUT)


class Quit(WineTestCase):
    def test_q_ends_with_status_0(self):
        # Also with the focus in the key summary's memo.
        for key, click in (("q", None), ("Q", None), ("q", KEY_SUMMARY_POINT)):
            with self.subTest(key=key, click=click):
                app = self.start_window()
                if click:
                    self.server.xdotool("mousemove", *click, "click", "1")
                else:
                    self.park_pointer()
                app.key(key)
                self.assertEqual(app.wait_exit(), 0)
                self.doCleanups()


if __name__ == "__main__":
    unittest.main()
