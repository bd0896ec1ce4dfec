# SPDX-License-Identifier: MIT
"""The key commands and the mouse, given as real X input."""

import unittest

from harness import AppTestCase, wait_until

TOGGLES = [("f", "pFPS"), ("h", "pHelp"), ("m", "pManual"), ("n", "pCaption"), ("z", "pSrc")]


class Commands(AppTestCase):
    def setUp(self):
        self.start_drawing()

    def wait_still(self, picture, what):
        # The view is back when almost all still pixels agree again.
        wait_until(lambda: picture.changed() < 0.03, what=what)

    def wait_moved(self, picture, what):
        wait_until(lambda: picture.changed() > 0.3, what=what)

    def test_panel_toggles_in_either_case(self):
        for key, name in TOGGLES:
            with self.subTest(key=key):
                rect = self.layout[name]
                before = self.server.grab(*rect).data
                self.app.key(key)
                wait_until(lambda: not self.panel_shown(name), what=f"{name} to hide")
                # The picture shows where the panel was.
                wait_until(lambda: self.server.grab(*rect).data != before,
                           what=f"the picture behind {name}")
                self.app.key(key.upper())
                wait_until(lambda: self.panel_shown(name), what=f"{name} to show again")
        wait_until(lambda: len(self.visible_panels()) == 5,
                   what="all five panels shown again")

    def test_all_panels_hidden_leave_the_screen_to_the_picture(self):
        self.app.key(*[key for key, _ in TOGGLES])
        wait_until(lambda: not self.visible_panels(), what="all panels to hide")

    def test_wire_overlay_toggles_in_either_case(self):
        picture = self.picture()
        with_wire = picture.wire_pixels()
        self.assertGreater(with_wire, 200, "no grey wire lines at start")
        for key in ("c", "C"):
            with self.subTest(key=key):
                self.app.key(key)
                wait_until(lambda: picture.wire_pixels() < with_wire * 0.4,
                           what="the wire lines to go")
                self.app.key(key.swapcase())
                wait_until(lambda: picture.wire_pixels() > with_wire * 0.8,
                           what="the wire lines to come back")

    def test_walking_and_reset(self):
        picture = self.picture()
        for walk, reset in (("w", "t"), ("W", "T")):
            with self.subTest(walk=walk, reset=reset):
                self.server.xdotool("keydown", walk)
                try:
                    self.wait_moved(picture, "W held to move the view")
                finally:
                    self.server.xdotool("keyup", walk)
                self.app.key(reset)
                self.wait_still(picture, "T to bring the view back")

    def test_drag_turns_the_view_but_not_over_a_panel(self):
        picture = self.picture()
        hx, hy, hw, hh = self.layout["pHelp"]
        self.server.drag(hx + 10, hy + 10, hw - 20, hh - 20)
        picture.wait_frames()
        self.assertLess(picture.changed(), 0.03, "a drag over a panel turned the view")
        middle_x, middle_y = self.server.width // 2, self.server.height // 2
        self.server.drag(middle_x, middle_y, 120, 60)
        self.wait_moved(picture, "a drag over the picture to turn the view")
        self.app.key("t")
        self.wait_still(picture, "T to bring the view back")

    def test_other_keys_change_nothing(self):
        picture = self.picture()
        wire = picture.wire_pixels()
        self.app.key("x", "X", "1", "space")
        picture.wait_frames()
        self.assertIsNone(self.app.proc.poll())
        self.assertEqual(len(self.visible_panels()), 5)
        self.assertLess(picture.changed(), 0.03)
        self.assertGreater(picture.wire_pixels(), wire * 0.8)


if __name__ == "__main__":
    unittest.main()
