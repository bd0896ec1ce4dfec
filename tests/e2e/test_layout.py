# SPDX-License-Identifier: MIT
"""The main window and its panels, on the screen size given by DUNREL_SCREEN."""

import os
import unittest

from harness import TITLE, AppTestCase, panel_layout, wait_until


class Layout(AppTestCase):
    SIZE = os.environ.get("DUNREL_SCREEN", "1280x1024x24")

    def test_window_covers_the_screen_without_border(self):
        app = self.start_window()
        screen = (0, 0, self.server.width, self.server.height, 0)

        def placed():
            info = self.server.window_info(app.window)
            return (info["x"], info["y"], info["width"], info["height"], info["border"])
        # The window may be mapped a moment before it takes the screen's size.
        wait_until(lambda: placed() == screen, what="the window to cover the screen")
        self.assertEqual(self.server.window_name(app.window), TITLE)

    def test_panels_are_child_windows_at_their_places(self):
        app = self.start_window()
        want = panel_layout(self.server.width, self.server.height)
        for name, rect in want.items():
            with self.subTest(panel=name):
                wait_until(lambda: [c for c in app.panels() if c.rect == rect and c.mapped],
                           what=f"{name} shown at {rect}; children: {app.panels()}")


if __name__ == "__main__":
    unittest.main()
