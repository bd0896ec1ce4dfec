#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Figures of the page, nothing asserted: its frame rate and main-thread time
per frame at C = 32 and 127 in headless Chromium against the Linux program's
on this machine (dunrel_bench --program, on the private display this runs
on), its transfer size and the time from navigation to its first frame.

    web_bench.py SITE DUNREL_BENCH

Chromium runs with its frame-rate limit off, so that both programs draw as
fast as they can; the page then paces by animation frames as it does at a
display's 60 Hz. The page's main-thread time is the time spent in its
animation-frame callbacks, where every frame is computed and its WebGL calls
issued; SwiftShader rasterises in Chromium's GPU process."""

import gzip
import importlib.util
import os
import subprocess
import sys
import time

# The modules loaded from the tree leave no bytecode in it.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
source = importlib.util.spec_from_file_location("page_test", os.path.join(HERE, "../tests/web/page_test.py"))
page = importlib.util.module_from_spec(source)
source.loader.exec_module(page)

SETTLE, MEASURE = 1.5, 3.5  # seconds, as the desktop bench's
WIDTH, HEIGHT = 1280, 1024

# Wraps the page's animation-frame callbacks: each one's start and length.
PROBE = """
window.dunrelFrames = [];
var ask = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = function (callback) {
  return ask(function (t) {
    var start = performance.now();
    callback(t);
    window.dunrelFrames.push([start, performance.now() - start]);
  });
};
"""


def transfer_sizes(site):
    raw = packed = 0
    for folder, _, files in os.walk(site):
        for name in files:
            if name == "LICENSE.txt":
                continue
            data = open(os.path.join(folder, name), "rb").read()
            raw += len(data)
            packed += len(gzip.compress(data, 9))
    return raw, packed


def browser_figures(site):
    server = page.serve(site)
    browser = page.Browser(f"http://127.0.0.1:{server.server_port}/", "--disable-frame-rate-limit")
    try:
        browser.viewport(WIDTH, HEIGHT)
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
        browser.driver.get(browser.url)
        # The first callback makes the context current and builds the scene;
        # the second draws the first frame.
        browser.wait_for(lambda: browser.js("return window.dunrelFrames.length") >= 2, 30)
        first = browser.js("var f = window.dunrelFrames[1]; return f[0] + f[1];")
        figures = {"first frame": first}

        def measure(label):
            time.sleep(SETTLE)
            frames = browser.js("return window.dunrelFrames.length")
            start = browser.js("return performance.now()")
            time.sleep(MEASURE)
            took = browser.js("return window.dunrelFrames.slice(arguments[0])", frames)
            span = browser.js("return performance.now()") - start
            figures[label] = (len(took) / span * 1000, sum(f[1] for f in took) / max(len(took), 1))

        measure("c32")
        thumb = browser.driver.find_elements("css selector", ".dunrel-scrollbar .dunrel-thumb")[0]
        page.ActionChains(browser.driver).drag_and_drop_by_offset(thumb, 150, 0).perform()
        line = browser.listing_line(12)
        if line != "  Scene_Complexity:= 127;":
            sys.exit(f"web_bench: the complexity bar did not reach 127: {line!r}")
        measure("c127")
        return figures
    finally:
        browser.quit()
        server.shutdown()


def linux_figures(bench):
    out = subprocess.run([bench, "--program"], capture_output=True, text=True, timeout=120, check=True).stdout
    values = dict(line.split() for line in out.splitlines() if len(line.split()) == 2)
    return {c: (float(values[f"{c}.fps"]), float(values[f"{c}.cpu"])) for c in ("c32", "c127")}


def main():
    site, bench = sys.argv[1], sys.argv[2]
    raw, packed = transfer_sizes(site)
    web = browser_figures(site)
    linux = linux_figures(bench)
    print(f"The page in headless Chromium (SwiftShader) against the Linux program (llvmpipe), {WIDTH}x{HEIGHT}:")
    print(f"  {'':8} {'page fps':>9} {'Linux fps':>10} {'frame time x':>13}"
          f" {'page main ms':>13} {'Linux main ms':>14} {'main time x':>12}")
    for c, label in (("c32", "C = 32"), ("c127", "C = 127")):
        (wf, wm), (lf, lm) = web[c], linux[c]
        print(f"  {label:8} {wf:9.1f} {lf:10.1f} {lf / wf:13.2f} {wm:13.2f} {lm:14.2f} {wm / lm:12.2f}")
    print(f"  transfer: {raw / 1e6:.2f} MB, {packed / 1e6:.2f} MB compressed with gzip -9 (licences left out)")
    print(f"  navigation to first frame: {web['first frame']:.0f} ms")


if __name__ == "__main__":
    main()
