# SPDX-License-Identifier: MIT
"""The NSIS installer as a user meets it, silently (/S): it installs for the
user alone, with a Start-menu shortcut and an entry in Apps & features; the
installed program starts and quits with Q; the uninstaller takes away every
file and key the installer made. Shown, its pages speak the user's language
and carry Dunrel's name."""

import json
import os
import re
import subprocess
import tempfile
import unittest

from wine_harness import CZECH_USER, PROBE, WINE, WINESERVER, WineTestCase, XServer, descendants, wait_until, wine_env

INSTALLER = os.environ.get("DUNREL_INSTALLER", "")
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dunrel"
# Wine would mirror the Start menu into the desktop's own menus in $HOME.
NO_HOST_MENUS = "winemenubuilder.exe=d"
# Left by design: the user's own programs folder, which Windows keeps (and
# other programs share), and the uninstaller's copy of itself in the temporary
# folder, which NSIS has deleted at the next start of Windows.
KEPT = ("drive_c/users/{user}/AppData/Local/Programs",)
KEPT_TEMP = re.compile(r"^drive_c/users/[^/]+/(AppData/Local/)?Temp/~nsu[^/]*\.tmp(/|$)")  # Wine 8; Wine 10


class Installer(WineTestCase):
    def setUp(self):
        if not os.path.isfile(INSTALLER):
            self.fail(f"no installer at DUNREL_INSTALLER={INSTALLER!r}")
        self.prefix = os.environ["WINEPREFIX"]

    def wine(self, *args, timeout=120):
        """A Wine program of the prefix with no display: installer, uninstaller
        and reg need none."""
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XAUTHORITY")}
        env.update(WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=;" + NO_HOST_MENUS)
        return subprocess.run([WINE, *args], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=timeout, text=True, errors="replace")

    def settle(self):
        """Waits for every program of the prefix and its Wine server to end:
        the registry then reaches the prefix's files, and the next program
        starts a server on its own display."""
        subprocess.run([WINESERVER, "-w"], env=dict(os.environ, WINEDEBUG="-all"), timeout=60,
                       capture_output=True)

    def files(self):
        found = set()
        for top, dirs, names in os.walk(os.path.join(self.prefix, "drive_c")):
            for name in dirs + names:
                found.add(os.path.relpath(os.path.join(top, name), self.prefix))
        return found

    def registry_mentions(self):
        lines = []
        for name in ("user.reg", "system.reg"):
            with open(os.path.join(self.prefix, name), encoding="utf-8", errors="replace") as f:
                lines += [line.strip() for line in f if "dunrel" in line.lower()]
        return lines

    def uninstall_entry(self):
        result = self.wine("reg", "query", UNINSTALL_KEY)
        values = {}
        for line in result.stdout.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def unix_path(self, windows_path):
        return self.wine("winepath", "-u", windows_path).stdout.strip()

    def test_silent_install_run_and_uninstall(self):
        self.settle()
        before = self.files()
        mentioned = self.registry_mentions()

        installed = self.wine(INSTALLER, "/S")
        self.assertEqual(installed.returncode, 0, installed.stderr)
        self.settle()

        entry = self.uninstall_entry()
        folder = entry.get("InstallLocation", "")
        self.assertTrue(folder.lower().endswith(r"\appdata\local\programs\dunrel"), entry)
        self.assertEqual(entry.get("DisplayName"), "Dunrel")
        self.assertEqual(entry.get("DisplayVersion"), os.environ["DUNREL_VERSION"])
        self.assertEqual(entry.get("Publisher"), "The Dunrel developers")
        self.assertEqual(entry.get("DisplayIcon"), folder + r"\dunrel.exe,0")
        self.assertEqual(entry.get("UninstallString"), f'"{folder}\\Uninstall.exe"')
        self.assertEqual(entry.get("QuietUninstallString"), f'"{folder}\\Uninstall.exe" /S')
        where = self.unix_path(folder)
        self.assertEqual(sorted(os.listdir(where)), ["LICENSE.txt", "README.txt", "Uninstall.exe", "dunrel.exe"])
        # Apps & features' size: the folder's, in KiB.
        size = sum(os.path.getsize(os.path.join(where, name)) for name in os.listdir(where)) // 1024
        self.assertAlmostEqual(int(entry.get("EstimatedSize", "0"), 16), size, delta=8)
        menu = self.wine("reg", "query", r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders",
                         "/v", "Programs").stdout
        programs = menu.strip().splitlines()[-1].split("REG_SZ", 1)[1].strip()
        shortcut = os.path.join(self.unix_path(programs), "Dunrel.lnk")
        self.assertTrue(os.path.isfile(shortcut), shortcut)

        app = self.start(NO_HOST_MENUS, program=os.path.join(where, "dunrel.exe"))
        app.wait_panels()
        self.park_pointer()
        app.key("q")
        self.assertEqual(app.wait_exit(), 0)
        self.end_wine()

        # The uninstaller runs from a copy of itself and returns at once.
        uninstalled = self.wine(folder + r"\Uninstall.exe", "/S")
        self.assertEqual(uninstalled.returncode, 0, uninstalled.stderr)
        self.settle()
        wait_until(lambda: not os.path.exists(where), what="the uninstaller to remove the program's folder")
        self.assertFalse(os.path.exists(shortcut))
        self.assertEqual(self.uninstall_entry(), {})
        self.assertEqual(self.registry_mentions(), mentioned)
        user = folder.split("\\")[2]  # C:\users\USER\...
        kept = {path.format(user=user) for path in KEPT}
        left = {path for path in self.files() - before
                if path not in kept and not KEPT_TEMP.match(path)}
        self.assertEqual(left, set())


    def test_pages_speak_czech_to_a_czech_user_and_english_to_others(self):
        version = os.environ["DUNREL_VERSION"]
        for user, language, texts in (
                ("Czech", CZECH_USER, ("Instalace Dunrel", "&Další >", "Storno",
                                       "Vítejte v průvodci instalace programu Dunrel")),
                ("English", dict(CZECH_USER, LC_MESSAGES="C"), ("Dunrel Setup", "&Next >", "Cancel"))):
            with self.subTest(user=user):
                self.server = XServer(self.SIZE)
                self.addCleanup(self.server.close)
                env = dict(wine_env(self.server), **language)
                shown = subprocess.Popen([WINE, INSTALLER], env=env, stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

                def page():
                    # Into a file: a Wine process the probe starts would hold a pipe open.
                    with tempfile.TemporaryFile() as out:
                        subprocess.run([WINE, PROBE, "windows"], env=env, stdin=subprocess.DEVNULL, stdout=out,
                                       stderr=subprocess.DEVNULL, timeout=30)
                        out.seek(0)
                        windows = json.loads(out.read().decode() or "[]")
                    found = [w for w in windows if w["text"].startswith(texts[0])]
                    return found and [found[0]["text"]] + [c["text"] for c in descendants(found[0])]
                try:
                    seen = wait_until(page, 60, interval=0.5, what=f"the installer's first page for a {user} user")
                finally:
                    shown.kill()
                    shown.wait()
                    self.end_wine()
                for text in texts:
                    self.assertIn(text, seen)
                # Dunrel's own branding at the foot of the page, not NSIS's.
                self.assertIn(f"Dunrel {version}", seen)
                self.assertFalse([t for t in seen if "Nullsoft" in t], seen)


if __name__ == "__main__":
    unittest.main()
