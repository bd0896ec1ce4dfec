# SPDX-License-Identifier: MIT
"""dunrel.exe without glu32.dll or opengl32.dll: the error box, and a window
that still quits."""

import re
import unittest

from wine_harness import START_DEADLINE, TITLE, WineTestCase, descendants, wait_until

DIALOG = "#32770"
# Wine's wording of the system's text differs from Windows': only the
# program's own first line is compared.
FIRST_LINE = re.compile(r"^System Error\.  Code: (\d+)\.$")
ERROR_MOD_NOT_FOUND = 126


class LibraryMissing(WineTestCase):
    def error_box(self):
        boxes = [w for w in self.app.windows() if w["class"] == DIALOG]
        return boxes[0] if boxes else None

    def test_without_glu32_the_error_box_shows_the_system_error_and_the_window_still_quits(self):
        self.expect_error_box_without("glu32")

    # opengl32.dll is loaded at run time, so the program starts without it.
    def test_without_opengl32_the_error_box_shows_the_system_error_and_the_window_still_quits(self):
        self.expect_error_box_without("opengl32")

    def expect_error_box_without(self, library):
        app = self.start(dll_overrides=f"{library}=d")

        def box():
            if app.proc.poll() is not None:
                raise AssertionError(f"dunrel.exe ended with status {app.proc.returncode}")
            return self.error_box()
        found = wait_until(box, START_DEADLINE, interval=0.2, what="the error box")
        texts = [c["text"] for c in descendants(found)]
        message = [t for t in texts if t.startswith("System Error.")]
        self.assertEqual(len(message), 1, texts)
        first, *rest = message[0].replace("\r\n", "\n").split("\n")
        match = FIRST_LINE.match(first)
        self.assertTrue(match, message[0])
        self.assertEqual(int(match.group(1)), ERROR_MOD_NOT_FOUND)
        self.assertTrue("".join(rest).strip(), f"no system text after the code: {message[0]!r}")

        x, y, width, height = found["screen"]
        self.server.xdotool("mousemove", x + width // 2, y + height // 2)
        self.server.xdotool("key", "Return")
        wait_until(lambda: self.error_box() is None, interval=0.2, what="the error box to close")
        main = app.wait_main_window()
        self.assertEqual(main["text"], TITLE)
        self.assertIsNone(app.proc.poll(), "dunrel.exe ended when the box closed")
        self.park_pointer()
        app.key("q")
        self.assertEqual(app.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
