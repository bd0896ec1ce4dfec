# SPDX-License-Identifier: MIT
"""The program under Xwayland with real Wayland compositors, started many
times in a row: whether the full-screen request is honoured used to depend
on how the compositor batched the first requests. Only keys are sent:
Xwayland 22.1.9 under weston crashes on XTEST pointer motion."""

import re
import shutil
import unittest

from compositors import MUTTER, WESTON, Compositor, namespaces_available
from harness import TITLE, Dunrel, panel_layout, wait_until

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
        # Ended with its own start: a program left running by a failed start
        # would put a second full-screen window under the next one.
        try:
            self.check_start_of(app)
        finally:
            app.stop()

    def full_screen_seen(self, app):
        """What the window manager has made of the window, for a failure."""
        server = self.server
        named = server.run(["xdotool", "search", "--name", f"^{re.escape(TITLE)}$"]).split()
        return (f"{server.run(['xprop', '-id', app.window, '_NET_WM_STATE', 'WM_STATE', 'WM_NORMAL_HINTS'])}"
                f"at {server.window_info(app.window)}; windows of its title: {named};\n"
                f"compositor's log:\n{server.log()[-3000:]}")

    def check_start_of(self, app):
        server = self.server
        app.wait_window()
        screen = (0, 0, server.width, server.height)
        wait_until(lambda: server.rect(app.window) == screen,
                   what=f"the window at {screen}: {server.window_info(app.window)}")
        try:
            server.wait_full_screen_state(app.window)
        except AssertionError as failure:
            raise AssertionError(f"{failure}; seen: {self.full_screen_seen(app)}") from None
        # A frame, if the window manager made one, adds nothing around it.
        parent = server.parent(app.window)
        root = server.parent(parent) if parent else None
        if root:
            self.assertEqual(server.rect(parent), screen)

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


# Among the test packages; where mutter is missing the case skips.
@unittest.skipUnless(shutil.which("mutter") and shutil.which("dbus-run-session"),
                     "mutter is not installed")
class Mutter(UnderCompositor, unittest.TestCase):
    ARGV = MUTTER


if __name__ == "__main__":
    unittest.main()
