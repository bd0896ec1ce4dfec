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
import importlib.util
import os
import shutil
import struct
import sys
import tempfile
import zlib

# The modules loaded from the tree leave no bytecode in it.
sys.dont_write_bytecode = True

# The page tests' server and Chromium; loading them skips (77) where numpy,
# Pillow or Selenium is missing.
HERE = os.path.dirname(os.path.abspath(__file__))
source = importlib.util.spec_from_file_location("page_test", os.path.join(HERE, "page_test.py"))
page = importlib.util.module_from_spec(source)
source.loader.exec_module(page)
numpy = page.numpy

TOLERANCE = 3
NEEDED = 0.99


def png(path, rgba, width, height):
    """A picture to look at, top row first, opaque."""
    rgba = bytes(b if i % 4 != 3 else 255 for i, b in enumerate(rgba))
    rows = b"".join(b"\0" + rgba[(height - 1 - y) * width * 4:(height - y) * width * 4] for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def rgb(rgba, width, height):
    return numpy.frombuffer(rgba, numpy.uint8, width * height * 4).reshape(height, width, 4)[..., :3].astype(int)


def matching(desktop, browser, width, height, neighbours):
    """The share of the browser's pixels that match Mesa's."""
    a, b = rgb(browser, width, height), rgb(desktop, width, height)
    good = numpy.zeros((height, width), bool)
    reach = (-1, 0, 1) if neighbours else (0,)
    for dy in reach:
        for dx in reach:
            # The browser's (x, y) against Mesa's (x + dx, y + dy), where both are inside.
            mine = (slice(max(0, -dy), height - max(0, dy)), slice(max(0, -dx), width - max(0, dx)))
            theirs = (slice(max(0, dy), height - max(0, -dy)), slice(max(0, dx), width - max(0, -dx)))
            good[mine] |= (abs(a[mine] - b[theirs]) <= TOLERANCE).all(axis=2)
    return int(good.sum()) / (width * height)


def lit_share(rgba):
    pixels = len(rgba) // 4
    rgba = numpy.frombuffer(rgba, numpy.uint8, pixels * 4).reshape(pixels, 4)
    return int((rgba[:, :3] > 8).any(axis=1).sum()) / pixels


def main():
    captures, build = sys.argv[1], sys.argv[2]
    states = [line.split() for line in open(os.path.join(captures, "states.txt")) if line.strip()]
    site = tempfile.mkdtemp(prefix="dunrel-picture-")
    keep = os.environ.get("DUNREL_PICTURE_DIR")
    try:
        for name in ("replay.js", "replay.wasm"):
            shutil.copy(os.path.join(build, name), site)
        shutil.copy(os.path.join(HERE, "replay.html"), site)
        for state in states:
            shutil.copy(os.path.join(captures, state[0] + ".calls"), site)

        server = page.serve(site)
        url = "http://127.0.0.1:%d/replay.html" % server.server_port
        chromium = page.Browser(url)
        driver = chromium.driver
        failed = []
        try:
            driver.set_script_timeout(120)
            driver.get(url)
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
            chromium.quit()
            server.shutdown()
        if failed:
            print("picture: failed: %s" % ", ".join(failed))
            return 1
        return 0
    finally:
        shutil.rmtree(site, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
