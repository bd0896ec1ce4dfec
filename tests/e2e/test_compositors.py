# SPDX-License-Identifier: MIT
"""The program under Xwayland with real Wayland compositors, started many
times in a row: whether the full-screen request is honoured used to depend
on how the compositor batched the first requests. Only keys are sent:
Xwayland 22.1.9 under weston crashes on XTEST pointer motion."""

import shutil
import unittest

from compositors import MUTTER, WESTON, Compositor, namespaces_available
from harness import Dunrel, panel_layout, wait_until

STARTS = 10


class UnderCompositor:
    ARGV = None

    def setUp(self):
        if not namespaces_available():
            self.skipTest("a private compositor needs root and private namespaces")
        self.server = Compositor(self.ARGV)
        self.addCleanup(self.server.close)

    def check_one_start(self):
        server = self.server
        app = Dunrel(server, prefix=server.enter(), probe=False)
        self.addCleanup(app.stop)
        app.wait_window()
        screen = (0, 0, server.width, server.height)

        def placed():
            info = server.window_info(app.window)
            return info and (info["x"], info["y"], info["width"], info["height"]) == screen
        wait_until(placed, what=f"the window at {screen}: {server.window_info(app.window)}")
        wait_until(lambda: "_NET_WM_STATE_FULLSCREEN" in server.run(
            ["xprop", "-id", app.window, "_NET_WM_STATE"]), what="_NET_WM_STATE_FULLSCREEN")
        # A frame, if the window manager made one, adds nothing around it.
        parent = server.parent(app.window)
        root = server.parent(parent) if parent else None
        if root:
            frame = server.window_info(parent)
            self.assertEqual((frame["x"], frame["y"], frame["width"], frame["height"]), screen)

        want = panel_layout(server.width, server.height)["pHelp"]

        def help_shown(shown):
            return lambda: any(c.rect == want and c.mapped for c in app.panels()) == shown
        wait_until(help_shown(True), what="pHelp at its place")
        app.key("h")
        wait_until(help_shown(False), what="H to hide pHelp")
        app.key("h")
        wait_until(help_shown(True), what="H to show pHelp again")
        app.key("q")
        self.assertEqual(app.wait_exit(), 0, app.stderr)

    def test_full_screen_panels_and_quit_every_start(self):
        for start in range(STARTS):
            with self.subTest(start=start):
                self.check_one_start()


@unittest.skipUnless(shutil.which("weston") and shutil.which("Xwayland"), "weston is not installed")
class Weston(UnderCompositor, unittest.TestCase):
    ARGV = WESTON


# mutter adds about 250 MB to a fresh install, so the set-up script leaves
# it out; the case runs wherever it is installed.
@unittest.skipUnless(shutil.which("mutter") and shutil.which("dbus-run-session"),
                     "mutter is not installed")
class Mutter(UnderCompositor, unittest.TestCase):
    ARGV = MUTTER


if __name__ == "__main__":
    unittest.main()
