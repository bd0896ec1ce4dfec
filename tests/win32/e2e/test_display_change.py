# SPDX-License-Identifier: MIT
"""dunrel.exe when the display mode changes under it (WM_DISPLAYCHANGE): the
window covers the new screen and the panels go back to its edges. Another
program of the prefix changes the mode, which Wine carries out on the X
screen through RandR."""

import shutil
import unittest

from wine_harness import WineTestCase, panel_layout, wait_until


@unittest.skipUnless(shutil.which("Xvnc") and shutil.which("xrandr"), "needs Xvnc and xrandr")
class DisplayChange(WineTestCase):
    VNC = True

    def test_each_size_covered_and_laid_out_then_q_quits(self):
        self.start_window()
        for size in ("1024x768", "1600x1200", "1280x1024"):
            with self.subTest(size=size):
                width, height = (int(v) for v in size.split("x"))
                self.app.probe("mode", str(width), str(height))
                self.server.width, self.server.height = width, height
                self.layout = panel_layout(width, height)
                screen = [0, 0, width, height]
                wait_until(lambda: (w := self.app.main_window()) and w["screen"] == screen,
                           what=f"the main window to cover {screen}: {self.app.main_window()}")
                self.app.wait_panels()
        self.park_pointer()
        self.app.key("q")
        self.assertEqual(self.app.wait_exit(), 0, self.app.stderr)


if __name__ == "__main__":
    unittest.main()
