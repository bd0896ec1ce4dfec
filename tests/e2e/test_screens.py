# SPDX-License-Identifier: MIT
"""Where the window goes on displays of more than one screen or monitor:
it covers the screen it was started on, and there the primary monitor, or
without one the monitor the pointer is on."""

import unittest

from harness import AppTestCase, panel_layout, wait_until


class Screens(AppTestCase):
    def placed(self, want):
        """Waits for the main window at `want` (x, y, width, height), then
        checks that the panels lie at their places within it."""
        app = self.app
        app.wait_window()
        wait_until(lambda: self.server.rect(app.window) == want, what=f"the window at {want}")
        x, y, width, height = want
        layout = panel_layout(width, height)
        for name, (px, py, pw, ph) in layout.items():
            with self.subTest(panel=name):
                at = (x + px, y + py, pw, ph)
                wait_until(lambda: any(c.rect == at and c.mapped for c in app.panels()),
                           what=f"{name} at {at}")

    def test_the_second_x_screen(self):
        self.start_server(size="1600x900x24", xvfb_args=("-screen", "1", "1280x720x24"))
        self.start_program(env={"DISPLAY": self.server.display + ".1"})
        self.placed((0, 0, 1280, 720))

    def monitors(self, *monitors):
        """Monitors of the screen, listed before the one of Xvfb's own output,
        which spans the screen and stays."""
        for name, geometry in monitors:
            self.server.run(["xrandr", "--setmonitor", name, geometry, "none"], check=True)

    def test_the_primary_monitor(self):
        self.start_server(size="2560x1024x24")
        self.monitors(("left", "1280/338x1024/270+0+0"), ("*right", "1280/338x1024/270+1280+0"))
        self.start_program()
        self.placed((1280, 0, 1280, 1024))

    def test_without_a_primary_the_monitor_under_the_pointer(self):
        side_by_side = ("2560x1024x24", ("left", "1280/338x1024/270+0+0"), ("right", "1280/338x1024/270+1280+0"))
        stacked = ("1280x2048x24", ("top", "1280/338x1024/270+0+0"), ("bottom", "1280/338x1024/270+0+1024"))
        cases = (
            (side_by_side, (1800, 500), (1280, 0, 1280, 1024)),
            (side_by_side, (300, 500), (0, 0, 1280, 1024)),
            # A monitor's right and bottom edges are its neighbour's first pixels.
            (side_by_side, (1280, 500), (1280, 0, 1280, 1024)),
            (stacked, (300, 1024), (0, 1024, 1280, 1024)),
        )
        for (size, *monitors), pointer, want in cases:
            with self.subTest(pointer=pointer, size=size):
                self.start_server(size=size)
                self.monitors(*monitors)
                self.server.xdotool("mousemove", *pointer)
                self.start_program()
                self.placed(want)
                self.app.stop()
                self.server.close()

if __name__ == "__main__":
    unittest.main()
