# SPDX-License-Identifier: MIT
"""Ending the program: the Q command and the window manager's close."""

import unittest

from harness import AppTestCase, wait_until

# Points inside the memos of the key summary and of the code listing on the
# suite's 1280x1024 screen.
KEY_SUMMARY = (50, 120)
LISTING = (1100, 200)


class Quit(AppTestCase):
    def test_q_ends_cleanly_in_either_case(self):
        # Also with the focus in the key summary and the pointer left over
        # its panel, where the controls' teardown used to crash.
        for key, click in (("q", None), ("Q", None), ("q", KEY_SUMMARY)):
            with self.subTest(key=key, click=click):
                app = self.start_window()
                if click:
                    self.server.xdotool("mousemove", *click, "click", "1")
                app.key(key)
                self.assertEqual(app.wait_exit(), 0)
                self.assertEqual(app.stderr, "")


class UnderWindowManager(AppTestCase):
    WINDOW_MANAGER = True

    def test_still_borderless_and_covering_the_screen(self):
        app = self.start_window()
        screen = (0, 0, self.server.width, self.server.height)
        wait_until(lambda: self.server.rect(app.window) == screen, what="the window to cover the screen")
        extents = self.server.run(["xprop", "-id", app.window, "_NET_FRAME_EXTENTS"])
        if "=" in extents:
            self.assertEqual(extents.split("=")[1].replace(" ", "").strip(), "0,0,0,0")

    def test_close_request_ends_cleanly(self):
        for click in (None, LISTING):
            with self.subTest(click=click):
                app = self.start_window()
                if click:
                    self.server.xdotool("mousemove", *click, "click", "1")
                self.server.run(["wmctrl", "-i", "-c", app.window], check=True)
                self.assertEqual(app.wait_exit(), 0)
                self.assertEqual(app.stderr, "")


if __name__ == "__main__":
    unittest.main()
