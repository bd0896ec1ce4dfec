# SPDX-License-Identifier: MIT
"""The program among other windows on a desktop: focus moving away, side
mouse buttons, what it tells the window manager, and being closed or
destroyed from outside."""

import os
import shutil
import socket
import subprocess
import time
import unittest

from harness import AppTestCase, Picture, panel_layout, wait_until


class Input(AppTestCase):
    def setUp(self):
        self.start_window()
        self.layout = panel_layout(self.server.width, self.server.height)
        wait_until(lambda: self.server.grab(0, 300, 600, 400).data.strip(b"\0"),
                   what="the first frames")

    def picture(self):
        """The picture at rest; the first frames may still be settling."""
        def at_rest():
            try:
                return Picture(self.server, list(self.layout.values()))
            except AssertionError:
                return None
        return wait_until(at_rest, what="a picture at rest")

    def drag(self, button, x, y, dx, dy):
        # Separate motions with pauses: merged motion gives the program no drag.
        self.server.xdotool("mousemove", x, y)
        self.server.xdotool("mousedown", button)
        for i in range(1, 11):
            self.server.xdotool("mousemove", x + dx * i // 10, y + dy * i // 10)
            time.sleep(0.03)
        self.server.xdotool("mouseup", button)

    def test_side_button_drags_change_nothing_a_left_drag_turns(self):
        picture = self.picture()
        x, y = self.server.width // 2, self.server.height // 2
        for button in (8, 9):
            self.drag(button, x, y, 120, 60)
        picture.wait_frames(10)
        self.assertLess(picture.changed(), 0.03, "a side-button drag turned the view")
        self.drag(1, x, y, 120, 60)
        wait_until(lambda: picture.changed() > 0.3, what="a left drag to turn the view")

    def test_a_walk_key_released_in_another_window_stops_the_walk(self):
        other = subprocess.Popen(["xmessage", "-title", "another window", "-geometry", "+600+600",
                                  "another window"],
                                 env=self.server.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        self.addCleanup(other.kill)
        other_id = wait_until(lambda: self.server.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^another window$"]).split(),
            what="the other window")[0]
        self.server.xdotool("windowfocus", "--sync", self.app.window)
        picture = self.picture()
        self.server.xdotool("keydown", "w")
        wait_until(lambda: picture.changed() > 0.3, what="W held to move the view")
        self.server.xdotool("windowfocus", "--sync", other_id)
        self.server.xdotool("keyup", "w")
        self.server.xdotool("windowfocus", "--sync", self.app.window)
        # A walk that goes on leaves too few pixels still for a picture.
        still = self.picture()
        still.wait_frames(20)
        self.assertLess(still.changed(), 0.03, "the view goes on moving with no key held")
        self.app.key("t")
        wait_until(lambda: picture.changed() < 0.03, what="T to bring the view back")


class InputUnderWindowManager(Input):
    WINDOW_MANAGER = True


# The build's 128-pixel icon, drawn from data/icons/dunrel.svg.
ICON = os.environ.get("DUNREL_ICON_PNG", "build/icons/128x128/dunrel.png")


class Identity(AppTestCase):
    """What the window tells a taskbar about itself."""

    WINDOW_MANAGER = True

    def prop(self, name, *format):
        return self.server.run(["xprop", "-notype", "-id", self.app.window, *format, name]).strip()

    def test_class_pid_machine_and_icon_read_back(self):
        app = self.start_window()
        self.assertEqual(self.prop("WM_CLASS"), 'WM_CLASS = "dunrel", "Dunrel"')
        self.assertEqual(self.prop("_NET_WM_PID"), f"_NET_WM_PID = {app.proc.pid}")
        self.assertEqual(self.prop("WM_CLIENT_MACHINE"), f'WM_CLIENT_MACHINE = "{socket.gethostname()}"')

        # As plain numbers: xprop draws icons as text art by default.
        icon = self.prop("_NET_WM_ICON", "-f", "_NET_WM_ICON", "32c", " = $0+")
        values = [int(v) for v in icon.split("=", 1)[1].split(",")]
        rgba = subprocess.run(["convert", ICON, "-depth", "8", "rgba:-"], capture_output=True,
                              check=True).stdout
        size = subprocess.run(["identify", "-format", "%w %h", ICON], capture_output=True,
                              text=True, check=True).stdout.split()
        width, height = int(size[0]), int(size[1])
        self.assertEqual(values[:2], [width, height])
        want = [a << 24 | r << 16 | g << 8 | b
                for r, g, b, a in zip(*[iter(rgba)] * 4)]
        self.assertEqual(len(values) - 2, len(want))
        self.assertEqual(values[2:], want, "the icon's pixels differ from the program's PNG")


class ClosedFromOutside(AppTestCase):
    WINDOW_MANAGER = True

    def test_close_request_while_the_error_box_shows_ends_after_it(self):
        app = self.start(xvfb_args=("-extension", "GLX"))
        main = app.wait_window()

        def box():
            others = [w for w in self.server.top_level_windows() if w != main]
            return others[0] if others else None
        box_id = wait_until(box, what="the error box")
        self.server.run(["wmctrl", "-i", "-c", main], check=True)
        time.sleep(0.5)  # the request has been handled; the box stays up
        self.assertIsNone(app.proc.poll(), "the close did not wait for the box")
        self.assertIn(box_id, self.server.top_level_windows())
        self.server.xdotool("windowfocus", "--sync", box_id)
        self.server.xdotool("key", "Return")
        self.assertEqual(app.wait_exit(), 0)
        self.assertEqual(app.stderr, "")

    def test_close_request_while_quitting_ends_cleanly(self):
        # Q starts the shutdown, whose wait for the render thread keeps
        # running its last steps; the window manager's close comes meanwhile.
        app = self.start_drawing()
        self.server.xdotool("windowfocus", "--sync", app.window)
        self.server.xdotool("key", "q")
        self.server.run(["wmctrl", "-i", "-c", app.window])
        self.assertEqual(app.wait_exit(), 0)
        self.assertEqual(app.stderr, "")

    def test_window_destroyed_from_outside_ends_with_one_line(self):
        app = self.start_drawing()
        self.server.xdotool("windowclose", app.window)
        self.assertEqual(app.wait_exit(), 1)
        lines = app.stderr.strip().split("\n")
        self.assertEqual(len(lines), 1, app.stderr)
        self.assertRegex(lines[0], r"^dunrel: .*destroyed")


class SmallScreen(AppTestCase):
    """On 640x480 the panels overlap, so their stacking order shows."""

    SIZE = "640x480x24"

    def stacking(self):
        """The mapped panels' places, top first, as the X server stacks them."""
        return [c.rect for c in self.app.panels() if c.mapped]

    def test_toggling_panels_keeps_their_stacking_order(self):
        self.start_window()
        wait_until(lambda: len(self.stacking()) == 5, what="five panels")
        before = self.stacking()
        for key in ("n", "h", "f", "z", "m"):
            with self.subTest(key=key):
                self.app.key(key)
                wait_until(lambda: len(self.stacking()) == 4, what=f"{key} to hide a panel")
                self.app.key(key)
                wait_until(lambda: len(self.stacking()) == 5, what=f"{key} to show it again")
                self.assertEqual(self.stacking(), before)


class SmallScreenUnderWindowManager(SmallScreen):
    WINDOW_MANAGER = True


class WithoutWindowManager(AppTestCase):
    def test_the_main_window_takes_the_keyboard_focus(self):
        app = self.start_window()
        # Nobody else hands out the focus; left to follow the pointer, a key
        # pressed with the pointer over another monitor would be lost.
        focused = wait_until(lambda: int(self.server.run(["xdotool", "getwindowfocus"]) or 0)
                             == int(app.window, 16), what="the main window to take the focus")
        self.assertTrue(focused)


@unittest.skipUnless(shutil.which("awesome"), "awesome is not installed")
class UnderAwesome(AppTestCase):
    """awesome places a window mapped full screen below its bar unless it is
    asked by a message once mapped."""

    SIZE = "1600x900x24"
    WINDOW_MANAGER = "awesome"

    def test_covers_the_screen_with_the_panels_at_their_places(self):
        app = self.start_window()
        want = (0, 0, 1600, 900)
        wait_until(lambda: self.server.rect(app.window) == want, what=f"the window at {want}")
        layout = panel_layout(1600, 900)
        for name in layout:
            with self.subTest(panel=name):
                wait_until(lambda: self.panel_shown(name), what=f"{name} at {layout[name]}")
        self.assertEqual(self.server.rect(app.window), want)


class UnderAWindowManagerThatWaitsToBeAsked(AppTestCase):
    """A window manager that ignores the states a window is mapped with and
    leaves one at the screen's size unmarked: the program asks once mapped."""

    WINDOW_MANAGER = "asked-only"

    def test_ends_full_screen_and_quits(self):
        app = self.start_window()
        self.server.wait_full_screen_state(app.window)
        self.assertEqual(self.server.rect(app.window), (0, 0, self.server.width, self.server.height))
        app.key("q")
        self.assertEqual(app.wait_exit(), 0, app.stderr)


if __name__ == "__main__":
    unittest.main()
