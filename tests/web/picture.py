#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the captured frames again in Chromium through the browser's OpenGL
and compares them with Mesa's pictures of the same frames.

    picture.py CAPTURES REPLAY_BUILD

CAPTURES holds what dunrel_scene_capture wrote, REPLAY_BUILD the replay page's
replay.js and replay.wasm. A filled state passes when 99 % of its pixels are
within 3 of Mesa's in every channel; a state drawn with lines (the wire
overlay), when 99 % are within 3 of Mesa's pixel or of one of its eight
neighbours, since two rasterisers may put a line one pixel apart, and when
it differs from the filled state it names."""

import base64
import functools
import http.server
import os
import shutil
import struct
import sys
import tempfile
import threading
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

TOLERANCE = 3
NEEDED = 0.99
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def png(path, rgba, width, height):
    """A picture to look at, top row first, opaque."""
    rgba = bytes(b if i % 4 != 3 else 255 for i, b in enumerate(rgba))
    rows = b"".join(b"\0" + rgba[(height - 1 - y) * width * 4:(height - y) * width * 4] for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def close(a, b, i, j):
    return all(abs(a[i + k] - b[j + k]) <= TOLERANCE for k in range(3))


def matching(desktop, browser, width, height, neighbours):
    """The share of the browser's pixels that match Mesa's."""
    good = 0
    reach = (-1, 0, 1) if neighbours else (0,)
    for y in range(height):
        for x in range(width):
            i = (y * width + x) * 4
            for dy in reach:
                yy = y + dy
                if not 0 <= yy < height:
                    continue
                if any(0 <= x + dx < width and close(browser, desktop, i, (yy * width + x + dx) * 4) for dx in reach):
                    good += 1
                    break
    return good / (width * height)


def lit_share(rgba):
    pixels = len(rgba) // 4
    return sum(1 for p in range(pixels) if any(rgba[4 * p + k] > 8 for k in range(3))) / pixels


def main():
    captures, build = sys.argv[1], sys.argv[2]
    states = [line.split() for line in open(os.path.join(captures, "states.txt")) if line.strip()]
    site = tempfile.mkdtemp(prefix="dunrel-picture-")
    keep = os.environ.get("DUNREL_PICTURE_DIR")
    try:
        for name in ("replay.js", "replay.wasm"):
            shutil.copy(os.path.join(build, name), site)
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "replay.html"), site)
        for state in states:
            shutil.copy(os.path.join(captures, state[0] + ".calls"), site)

        handler = functools.partial(QuietHandler, directory=site)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()

        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for arg in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                    "--window-size=800,600"):
            options.add_argument(arg)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        failed = []
        try:
            driver.set_script_timeout(120)
            driver.get("http://127.0.0.1:%d/replay.html" % server.server_address[1])
            driver.execute_async_script("""
                const done = arguments[0];
                (function wait() { window.replayReady ? done() : setTimeout(wait, 20); })();""")
            filled = {}
            for name, width, height, kind, *over in states:
                width, height = int(width), int(height)
                result = driver.execute_async_script("""
                    const done = arguments[3];
                    replay(arguments[0], arguments[1], arguments[2]).then(
                        pixels => done({pixels}), error => done({error: String(error)}));""",
                    name, width, height)
                if "error" in result:
                    print("%s: the browser did not draw it: %s" % (name, result["error"]))
                    failed.append(name)
                    continue
                browser = base64.b64decode(result["pixels"])
                desktop = open(os.path.join(captures, name + ".rgba"), "rb").read()
                if keep:
                    os.makedirs(keep, exist_ok=True)
                    png(os.path.join(keep, name + "-browser.png"), browser, width, height)
                    png(os.path.join(keep, name + "-desktop.png"), desktop, width, height)
                # Two black pictures would match: the scene must be there.
                lit = lit_share(desktop)
                share = matching(desktop, browser, width, height, kind == "lines")
                verdict = "ok" if share >= NEEDED and lit >= (0.001 if kind == "lines" else 0.05) else "FAILED"
                how = "or a neighbour " if kind == "lines" else ""
                print("%s (%s): %.2f %% of pixels within %d of Mesa's %s(needs %d %%); %.1f %% of the picture lit: %s"
                      % (name, kind, 100 * share, TOLERANCE, how, 100 * NEEDED, 100 * lit, verdict))
                if verdict != "ok":
                    failed.append(name)
                if kind == "filled":
                    filled[name] = browser
                elif over and over[0] in filled:
                    # The lines must show: against the filled picture.
                    differ = 1 - matching(filled[over[0]], browser, width, height, False)
                    print("%s: %.2f %% of pixels differ from %s" % (name, 100 * differ, over[0]))
                    if differ < 0.01:
                        failed.append(name)
                else:
                    print("%s: no picture of %s to differ from" % (name, over[0] if over else "a filled state"))
                    failed.append(name)
            logs = [entry for entry in driver.get_log("browser") if entry.get("level") == "SEVERE"]
            for entry in logs:
                print("console: %s" % entry.get("message"))
            if logs:
                failed.append("console")
        finally:
            driver.quit()
            server.shutdown()
        if failed:
            print("picture: failed: %s" % ", ".join(failed))
            return 1
        return 0
    finally:
        shutil.rmtree(site, ignore_errors=True)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def guess_type(self, path):
        return "application/wasm" if path.endswith(".wasm") else super().guess_type(path)


if __name__ == "__main__":
    sys.exit(main())
