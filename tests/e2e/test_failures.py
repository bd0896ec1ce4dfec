# SPDX-License-Identifier: MIT
"""What the user sees when something the program needs is missing."""

import ctypes
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

from harness import (BINARY, DEADLINE, REPLY_PROBE, TEXT_PROBE, THREAD_FAILURE, AppTestCase, Dunrel,
                     XServer, wait_until)
from test_languages import ENGLISH

ERROR_LINE = re.compile(r"^System Error\.  Code: -?\d+\.$")
# What a GL driver may say on its own before the program's line (Mesa 25:
# "glx: failed to create drisw screen").
DRIVER_LINE = re.compile(r"^(glx: |libGL(X)? (error|warning): |MESA[-: ])")
# Out of file descriptors, fontconfig says on the font thread that it cannot
# read its configuration, whichever of it and the display gets there first.
FONTCONFIG_LINE = re.compile(r"^Fontconfig (error|warning): ")


def own_last_line(test, said, library_lines=None):
    """The program's own line, the last it said; only lines that
    library_lines matches may come before it."""
    *before, last = said.strip().split("\n")
    for line in before:
        test.assertTrue(library_lines and library_lines.match(line),
                        f"not the program's line alone: {said!r}")
    test.assertTrue(last.startswith("dunrel: "), said)
    return last


def one_line_and_status_1(test, argv, env, library_lines=None):
    done = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=DEADLINE,
                          stdin=subprocess.DEVNULL)
    # A negative status is a signal: a crash or an abort, not an exit.
    test.assertEqual(done.returncode, 1, f"status {done.returncode}: {done.stderr!r}")
    return own_last_line(test, done.stderr, library_lines)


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

    def line(self, prefix=(), library_lines=None, **env):
        return one_line_and_status_1(self, [*prefix, os.path.abspath(BINARY)],
                                     dict(self.server.env, **env), library_lines)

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
                line = self.line(prefix, FONTCONFIG_LINE if prefix else None, **env)
                self.assertIn(self.server.display, line)
                self.assertIn(says, line)
                self.assertIn(names, line)

    def test_a_screen_the_server_does_not_have(self):
        # Xlib takes ":N.-1" and the toolkit indexes its screens with it.
        for screen in ("-1", "1"):
            with self.subTest(screen=screen):
                line = self.line(DISPLAY=f"{self.server.display}.{screen}")
                self.assertIn(f"has no screen {screen}.", line)
                self.assertIn(f'"{self.server.display}.0"', line)

    def test_no_fonts(self):
        empty = os.path.join(self.server.dir, "fonts.conf")
        with open(empty, "w") as f:
            f.write('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
        line = self.line(FONTCONFIG_FILE=empty)
        self.assertIn("No fonts were found", line)


class ErrorBox(AppTestCase):
    """The rendering context cannot be made: the error box shows the
    system's message, and the window stays usable without a picture."""

    def error_box_then_quit(self, detail=None, line=ERROR_LINE, close=None):
        app = self.app
        texts = wait_until(lambda: [t for t in app.texts() if line.match(t)],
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
        if close:
            close(app)
        else:
            app.key("q")
        self.assertEqual(app.wait_exit(), 0)
        return texts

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

    @unittest.skipUnless(TEXT_PROBE and THREAD_FAILURE, "needs the text probe and the thread stand-in")
    def test_a_render_thread_the_system_cannot_make(self):
        # From the render thread on (2), and every thread of the program's (1):
        # the font thread's work is then done without a thread of its own.
        refused = re.compile(r"^The render thread could not be started: Resource temporarily unavailable\.$")
        for first in ("2", "1"):
            with self.subTest(refused_from=first):
                self.start(env={"LD_PRELOAD": f"{TEXT_PROBE} {THREAD_FAILURE}",
                                "DUNREL_FAIL_THREADS_FROM": first})
                self.error_box_then_quit(line=refused)
                self.assertEqual(self.app.stderr, "")
                self.app.stop()
                self.server.close()

    @unittest.skipUnless(TEXT_PROBE and THREAD_FAILURE, "needs the text probe and the thread stand-in")
    def test_the_window_managers_close_ends_a_program_without_its_render_thread(self):
        self.start(env={"LD_PRELOAD": f"{TEXT_PROBE} {THREAD_FAILURE}", "DUNREL_FAIL_THREADS_FROM": "2"},
                   window_manager=True)
        self.error_box_then_quit(
            line=re.compile(r"^The render thread could not be started: "),
            close=lambda app: self.server.run(["wmctrl", "-i", "-c", app.window], check=True))

    @unittest.skipUnless(TEXT_PROBE, "needs the text probe")
    def test_glu_library_without_an_entry_the_program_calls(self):
        stub = os.environ.get("DUNREL_GLU_WITHOUT_SPHERE")
        if not stub:
            self.skipTest("needs the GLU without gluSphere of the test build")
        self.start(env={"LD_LIBRARY_PATH": stub})
        self.error_box_then_quit(detail="no entry point gluSphere")


class HostileCatalogs(AppTestCase):
    """A catalog is outside input: its translations are texts, never
    formats, and a catalog that does not hold together is not used."""

    ENTRY = "The library %s has no entry point %s."

    def setUp(self):
        # The program finds its catalogs beside itself: a copy of it has
        # the folder to itself.
        self.root = tempfile.mkdtemp(prefix="dunrel-catalogs-")
        self.addCleanup(shutil.rmtree, self.root, True)
        os.makedirs(os.path.join(self.root, "bin", "locale"))
        self.binary = os.path.join(self.root, "bin", "dunrel")
        shutil.copy(BINARY, self.binary)

    def place(self, catalog, language="en"):
        folder = os.path.join(self.root, "bin", "locale", language, "LC_MESSAGES")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "dunrel.mo"), "wb") as f:
            f.write(catalog)

    def compiled(self, entries):
        po = os.path.join(self.root, "hostile.po")
        with open(po, "w", encoding="utf-8") as f:
            f.write('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n')
            for original, translation in entries.items():
                f.write(f'\nmsgid "{original}"\nmsgstr "{translation}"\n')
        mo = os.path.join(self.root, "hostile.mo")
        subprocess.run(["msgfmt", "-o", mo, po], check=True)
        with open(mo, "rb") as f:
            return f.read()

    def run_copy(self, env, glu_without_sphere=False):
        self.start_server()
        run_env = dict(ENGLISH, **env)
        if glu_without_sphere:
            run_env["LD_LIBRARY_PATH"] = os.environ["DUNREL_GLU_WITHOUT_SPHERE"]
        self.app = Dunrel(self.server, run_env, binary=self.binary)
        self.addCleanup(self.app.stop)
        return self.app

    def quit(self):
        self.app.key("q")
        self.assertEqual(self.app.wait_exit(), 0, self.app.stderr)

    @unittest.skipUnless(TEXT_PROBE and os.environ.get("DUNREL_GLU_WITHOUT_SPHERE"),
                         "needs the text probe and the GLU without gluSphere")
    def test_a_translation_with_conversions_is_shown_as_text(self):
        self.place(self.compiled({self.ENTRY: "%s%n%n%n%x%x [%s]", "Q - Konec": "Q - Quit"}))
        app = self.run_copy({}, glu_without_sphere=True)
        shown = wait_until(lambda: [t for t in app.texts() if "%n%n%n%x%x" in t],
                           what="the translated message to be drawn")
        self.assertIn("[gluSphere]", shown[0])
        self.assertIsNone(app.proc.poll(), app.stderr)

    @unittest.skipUnless(TEXT_PROBE, "needs the text probe")
    def test_a_damaged_catalog_is_refused_and_the_texts_stay_as_written(self):
        with open(os.path.join(os.environ.get("DUNREL_CATALOG_DIR", "build/locale"),
                               "en", "LC_MESSAGES", "dunrel.mo"), "rb") as f:
            good = f.read()
        count, originals = struct.unpack_from("<II", good, 8)

        def with_word(at, value):
            return good[:at] + struct.pack("<I", value) + good[at + 4:]
        damaged = {
            "a string's offset past the end": with_word(originals + 8 * (count // 2) + 4, 0xFFFFFF00),
            "a hash table of 0xffffffff entries": with_word(20, 0xFFFFFFFF),
            "cut to 4,000 bytes": good[:4000],
        }
        for what, catalog in damaged.items():
            with self.subTest(what):
                self.place(catalog)
                app = self.run_copy({})
                app.wait_window()
                wait_until(lambda: "Q - Konec" in app.texts(), what="the key summary as written")
                self.assertNotIn("Q - Quit", app.texts())
                self.assertRegex(app.stderr, r"^dunrel: the catalog .* is damaged; the texts stay as written\.\n$")
                self.quit()
                self.server.close()

    @unittest.skipUnless(TEXT_PROBE, "needs the text probe")
    def test_a_language_that_names_a_path_is_not_looked_up(self):
        outside = os.path.join(self.root, "elsewhere", "LC_MESSAGES")
        os.makedirs(outside)
        with open(os.path.join(outside, "dunrel.mo"), "wb") as f:
            f.write(self.compiled({"Q - Konec": "Q - From elsewhere"}))
        app = self.run_copy({"LANGUAGE": "../../elsewhere"})
        app.wait_window()
        wait_until(lambda: "Q - Konec" in app.texts(), what="the key summary as written")
        self.assertNotIn("Q - From elsewhere", app.texts())
        self.quit()


class OutsideClients(AppTestCase):
    def test_a_panel_destroyed_by_another_client(self):
        app = self.start_drawing()
        fps = wait_until(lambda: [p for p in app.panels() if p.rect == self.layout["pFPS"]],
                         what="the readout panel")[0]
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        os.environ["XAUTHORITY"] = self.server.env["XAUTHORITY"]
        other = xlib.XOpenDisplay(self.server.display.encode())
        self.assertTrue(other, "no second connection")
        xlib.XDestroyWindow(other, int(fps.id, 16))
        xlib.XCloseDisplay(other)
        # The readout is drawn again within the second.
        self.assertEqual(app.wait_exit(), 1)
        self.assertRegex(app.stderr, r"^dunrel: the window was destroyed from outside the program\.\n$")


class ServerGoesAway(AppTestCase):
    @unittest.skipUnless(REPLY_PROBE, "needs the reply probe")
    def test_only_the_main_thread_waits_for_the_server(self):
        # Two threads waiting on one connection can both wait for ever when
        # the server goes away meanwhile.
        log = os.path.join(tempfile.gettempdir(), f"dunrel-replies-{os.getpid()}-{time.monotonic_ns()}")
        self.addCleanup(lambda: os.path.exists(log) and os.unlink(log))
        app = self.start_drawing(env={"LD_PRELOAD": REPLY_PROBE, "DUNREL_REPLY_LOG": log})
        app.key("q")
        self.assertEqual(app.wait_exit(), 0)
        waits = open(log).read() if os.path.exists(log) else ""
        self.assertEqual(waits, "", "X replies awaited off the main thread")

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
                self.assertEqual(status, 1, said)
                own_last_line(self, said, DRIVER_LINE)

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
