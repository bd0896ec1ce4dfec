# SPDX-License-Identifier: MIT
"""What the user sees when something the program needs is missing."""

import os
import re
import subprocess
import time
import unittest

from harness import BINARY, DEADLINE, TEXT_PROBE, AppTestCase, Dunrel, XServer, wait_until

ERROR_LINE = re.compile(r"^System Error\.  Code: -?\d+\.$")


def one_line_and_status_1(test, argv, env):
    done = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=DEADLINE,
                          stdin=subprocess.DEVNULL)
    # A negative status is a signal: a crash or an abort, not an exit.
    test.assertEqual(done.returncode, 1, f"status {done.returncode}: {done.stderr!r}")
    lines = done.stderr.strip().split("\n")
    test.assertEqual(len(lines), 1, f"not one line: {done.stderr!r}")
    test.assertTrue(lines[0].startswith("dunrel: "), lines[0])
    return lines[0]


class NoDisplay(unittest.TestCase):
    def run_without_display(self, display):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XAUTHORITY")}
        if display is not None:
            env["DISPLAY"] = display
        line = one_line_and_status_1(self, [os.path.abspath(BINARY)], env)
        self.assertRegex(line, re.compile("display", re.I))
        self.assertRegex(line, re.compile("DISPLAY"),
                         "the message should tell the user what to set")
        return line

    def test_display_unset(self):
        self.run_without_display(None)

    def test_display_unreachable(self):
        line = self.run_without_display(":4999")
        self.assertIn(":4999", line)
        self.assertIn("no X server answers", line)


class Refused(unittest.TestCase):
    """A server that runs but cannot be used: the line says what failed,
    not that DISPLAY is wrong."""

    def setUp(self):
        self.server = XServer()
        self.addCleanup(self.server.close)

    def line(self, prefix=(), **env):
        return one_line_and_status_1(self, [*prefix, os.path.abspath(BINARY)],
                                     dict(self.server.env, **env))

    def test_refused_connections(self):
        wrong = os.path.join(self.server.dir, "wrong-cookie")
        with open(os.path.join(self.server.env["XAUTHORITY"]), "rb") as f:
            entry = f.read()
        with open(wrong, "wb") as f:
            f.write(entry[:-16] + bytes(16))
        cases = [
            ({"XAUTHORITY": "/dev/null"}, (), "refuses the connection", "XAUTHORITY"),
            ({"XAUTHORITY": wrong}, (), "refuses the connection", "MIT-MAGIC-COOKIE-1"),
            ({}, ("sh", "-c", 'ulimit -n 5 && exec "$0"'), "no resources", "Too many open files"),
            ({}, ("sh", "-c", 'ulimit -n 8 && exec "$0"'), "no resources", "Too many open files"),
        ]
        for env, prefix, says, names in cases:
            with self.subTest(env=env, prefix=prefix):
                line = self.line(prefix, **env)
                self.assertIn(self.server.display, line)
                self.assertIn(says, line)
                self.assertIn(names, line)

    def test_no_fonts(self):
        empty = os.path.join(self.server.dir, "fonts.conf")
        with open(empty, "w") as f:
            f.write('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
        line = self.line(FONTCONFIG_FILE=empty)
        self.assertIn("No fonts were found", line)


class ErrorBox(AppTestCase):
    """The rendering context cannot be made: the error box shows the
    system's message, and the window stays usable without a picture."""

    def error_box_then_quit(self, detail=None):
        app = self.app
        texts = wait_until(lambda: [t for t in app.texts() if ERROR_LINE.match(t)],
                           what="the error message to be drawn")
        self.assertTrue(texts)
        if detail:
            self.assertTrue(any(detail in t for t in app.texts()),
                            f"no drawn text names {detail!r}: {app.texts()}")

        def box():
            main = app.find_window()
            others = [w for w in self.server.top_level_windows() if w != main]
            return others[0] if others else None
        box_id = wait_until(box, what="the error box")
        info = self.server.window_info(box_id)
        self.server.xdotool("mousemove", info["x"] + info["width"] // 2,
                            info["y"] + info["height"] // 2)
        self.server.xdotool("key", "Return")
        wait_until(lambda: box_id not in self.server.top_level_windows(),
                   what="the error box to close")
        app.wait_window()
        self.assertIsNone(app.proc.poll())
        app.key("q")
        self.assertEqual(app.wait_exit(), 0)

    @unittest.skipUnless(TEXT_PROBE, "needs the text probe")
    def test_display_without_glx(self):
        self.start(xvfb_args=("-extension", "GLX"))
        self.error_box_then_quit()

    @unittest.skipUnless(TEXT_PROBE, "needs the text probe")
    def test_glu_library_missing(self):
        # Every copy the loader's cache knows, whatever the machine's layout.
        cache = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True).stdout
        glus = sorted(set(re.findall(r"^\s*libGLU\.so\.1 \(.*\) => (\S+)$", cache, re.M)))
        probe = subprocess.run(["unshare", "-m", "true"], capture_output=True)
        if os.geteuid() != 0 or probe.returncode != 0:
            self.skipTest("hiding a library needs root and a private mount namespace")
        self.assertTrue(glus, "the loader's cache lists no libGLU.so.1")
        # The bind mounts live only in the program's own mount namespace.
        hide = " && ".join(f"mount --bind /dev/null {glu}" for glu in glus)
        self.start(prefix=("unshare", "-m", "sh", "-c", f'{hide} && exec "$0"'))
        self.error_box_then_quit(detail="libGLU.so.1")

    @unittest.skipUnless(TEXT_PROBE, "needs the text probe")
    def test_glu_library_without_an_entry_the_program_calls(self):
        stub = os.environ.get("DUNREL_GLU_WITHOUT_SPHERE")
        if not stub:
            self.skipTest("needs the GLU without gluSphere of the test build")
        self.start(env={"LD_LIBRARY_PATH": stub})
        self.error_box_then_quit(detail="no entry point gluSphere")


class ServerGoesAway(AppTestCase):
    def test_server_killed_during_start_up(self):
        # From before the connection to the first frames: whatever the
        # program is doing, it ends with a line of its own and status 1.
        for delay_ms in range(0, 200, 8):
            with self.subTest(delay_ms=delay_ms):
                server = XServer()
                try:
                    app = Dunrel(server)
                    time.sleep(delay_ms / 1000)
                    server.xvfb.kill()
                    server.xvfb.wait()
                    status = app.wait_exit()
                    said = app.stderr
                finally:
                    app.stop()
                    server.close()
                lines = said.strip().split("\n")
                self.assertEqual(status, 1, said)
                self.assertEqual(len(lines), 1, said)
                self.assertTrue(lines[0].startswith("dunrel: "), said)

    def test_program_ends_when_the_server_dies(self):
        app = self.start_window()
        wait_until(lambda: self.server.grab(0, 100, 400, 400).data.strip(b"\0"),
                   what="a drawn picture")
        self.server.xvfb.kill()
        self.server.xvfb.wait()
        status = app.wait_exit()
        self.assertNotEqual(status, 0)


if __name__ == "__main__":
    unittest.main()
