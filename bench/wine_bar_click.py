#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Figures only: how long after a click on a light bar's arrow dunrel.exe
shows the bar's new thumb and its rewritten listing line, under Wine on a
private Xvfb, read off shots at 250 a second. Run by make bench-windows.
  wine_bar_click.py DUNREL_EXE WINDOW_PROBE [CLICKS]"""

import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "win32", "e2e"))

import numpy  # noqa: E402

import wine_harness  # noqa: E402
from recorder import Recorder  # noqa: E402
from test_drawn import LISTING_BOX, child_at  # noqa: E402
from wine_harness import WineDunrel, XServer, wait_until, wine_env  # noqa: E402


def changed_at(shots, clicked, part):
    """Seconds from the click to the first shot whose part differs from the last shot before it."""
    before = [s for t, s in shots if t < clicked]
    if not before:
        return None
    base = part(before[-1])
    for t, s in shots:
        if t >= clicked and (numpy.abs(part(s).astype(int) - base.astype(int)) > 40).any():
            return t - clicked
    return None


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    exe, clicks = sys.argv[1], int(sys.argv[3]) if len(sys.argv) > 3 else 20
    wine_harness.PROBE = sys.argv[2]
    server = XServer("1280x1024x24")
    app = None
    try:
        app = WineDunrel(server, program=exe)
        main_window = app.wait_panels()
        box = child_at(app.panels(main_window)[0]["pSrc"], LISTING_BOX)
        memo = [c for c in box["children"] if c["class"].lower() == "edit"][0]
        bars = sorted((c for c in box["children"] if c["class"].lower() == "scrollbar"),
                      key=lambda c: c["screen"][1])
        bar = bars[1]  # ambient[0], on a line of its own
        bx, by, bwidth, bheight = bar["screen"]
        mx = memo["screen"][0]
        rect = (mx, by - 3, bx + bwidth - mx, bheight + 6)
        wait_until(lambda: server.grab(*rect).pixels.max() > 200, what="the listing drawn")
        thumb, text = [], []
        for i in range(clicks):
            # Right arrow for the first half, left for the second: the value walks and comes back.
            x = bx + bwidth - bheight // 2 if i < clicks // 2 else bx + bheight // 2
            server.xdotool("mousemove", x, by + bheight // 2)
            with Recorder(server, rect, rate=250) as recording:
                time.sleep(0.1)
                clicked = time.monotonic()
                server.xdotool("click", 1)
                time.sleep(0.5)
            shots = recording.shots
            t_bar = changed_at(shots, clicked, lambda s: s[:, bx - mx + bheight:bx - mx + bwidth - bheight])
            t_text = changed_at(shots, clicked, lambda s: s[:, :bx - mx - 1])
            if t_bar is not None and t_text is not None:
                thumb.append(t_bar)
                text.append(t_text)
        if not text:
            sys.exit("wine_bar_click.py: no click changed the bar and its line")

        def figures(values):
            values = sorted(v * 1000 for v in values)
            return (f"median {statistics.median(values):.0f} ms, min {values[0]:.0f}, max {values[-1]:.0f} "
                    f"({len(values)} clicks)")
        print(f"Click on a bar's arrow to its new thumb on screen: {figures(thumb)}")
        print(f"Click on a bar's arrow to its rewritten line on screen: {figures(text)}")
        print("Line after thumb: " + figures([b - a for a, b in zip(thumb, text)]))
    finally:
        if app:
            app.stop()
        subprocess.run([wine_harness.WINESERVER, "-k"], env=wine_env(server), capture_output=True)
        server.close()


if __name__ == "__main__":
    main()
