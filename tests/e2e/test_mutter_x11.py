# SPDX-License-Identifier: MIT
"""GNOME's X11 session: mutter composites the screen, and used to keep the
old picture where the title panel is shown again. The title is read off the
root window, which is what the compositor shows, never off the program's
own window."""

import shutil
import unittest

import numpy

from harness import AppTestCase, wait_settled, wait_until

ROUNDS = 20


@unittest.skipUnless(shutil.which("mutter") and shutil.which("dbus-run-session"), "needs mutter")
class MutterComposited(AppTestCase):
    WINDOW_MANAGER = "mutter"

    def title(self):
        # The caption's text and bevel; the picture's wall shows through
        # nowhere in it.
        return self.server.grab(0, 0, self.server.width, 41).pixels

    def test_the_title_comes_back_after_every_n_n(self):
        self.start_drawing()
        wait_until(lambda: self.title().any(), what="the title on screen")
        shown = numpy.frombuffer(wait_settled(lambda: self.title().tobytes(), what="the title to settle"),
                                 numpy.uint8).reshape(41, self.server.width, 3)
        stale = []
        for round_ in range(ROUNDS):
            self.app.key("n")
            wait_until(lambda: not self.panel_shown("pCaption"), what="N to hide the title")
            self.app.key("n")
            wait_until(lambda: self.panel_shown("pCaption"), what="N to show the title again")
            try:
                wait_until(lambda: numpy.array_equal(self.title(), shown), timeout=5,
                           what="the title on the composited screen")
            except AssertionError:
                differs = (self.title() != shown).any(axis=-1).mean()
                stale.append(f"round {round_}: {differs:.0%} of the title stale")
        self.assertEqual(stale, [])
        self.app.key("q")
        self.assertEqual(self.app.wait_exit(), 0, self.app.stderr)


class MutterCompositedOnVnc(MutterComposited):
    VNC = True


if __name__ == "__main__":
    unittest.main()
