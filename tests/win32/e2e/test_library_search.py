# SPDX-License-Identifier: MIT
"""An opengl32.dll planted beside dunrel.exe is never loaded, even with Wine
told to prefer a native opengl32.dll to its own, as Windows takes a DLL it
finds beside the program. The stand-in marks every load of itself."""

import os
import shutil
import tempfile
import unittest

from wine_harness import PROGRAM, START_DEADLINE, WineTestCase, wait_until

PLANTED = os.environ.get("DUNREL_PLANTED_OPENGL", "build-windows/tests/planted_opengl.dll")


class PlantedOpenGL(WineTestCase):
    def test_a_planted_opengl32_is_not_loaded_and_the_picture_draws(self):
        folder = tempfile.mkdtemp(prefix="dunrel-planted-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        program = shutil.copy(PROGRAM, os.path.join(folder, "dunrel.exe"))
        shutil.copy(PLANTED, os.path.join(folder, "opengl32.dll"))
        mark = os.path.join(folder, "planted-opengl32.loaded")

        def assert_not_loaded(when):
            self.assertFalse(os.path.exists(mark), f"the planted opengl32.dll was loaded {when}")

        app = self.start(dll_overrides="opengl32=n,b", program=program)
        # An import would be loaded with the program; the system's own loads
        # come when the window takes its pixel format and context.
        app.wait_main_window()
        assert_not_loaded("with the program")
        wait_until(lambda: self.lit_share(self.server.grab()) > 0.05, START_DEADLINE,
                   interval=0.2, what="the picture outside the panels")
        assert_not_loaded("by the time the picture drew")
        self.park_pointer()
        app.key("q")
        self.assertEqual(app.wait_exit(), 0)
        assert_not_loaded("by the end")


if __name__ == "__main__":
    unittest.main()
