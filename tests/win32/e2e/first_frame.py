# SPDX-License-Identifier: MIT
"""Prints how long dunrel.exe takes under Wine from its start to its first
frame on screen: the time until a strip of the picture where no panel lies
is no longer black. A figure, not a test.
  WINEPREFIX=build-windows/wine-prefix DUNREL_EXE=build-windows/dunrel.exe \\
      python3 first_frame.py [STARTS]"""

import statistics
import sys
import time

from wine_harness import START_DEADLINE, WineTestCase, wait_until

STRIP = (0, 300, 600, 400)  # free of panels on the 1280x1024 screen


class Start(WineTestCase):
    def runTest(self):
        pass


def one_start():
    case = Start()
    began = time.monotonic()
    app = case.start()
    try:
        wait_until(lambda: case.server.grab(*STRIP).data.strip(b"\0"), START_DEADLINE, interval=0.01,
                   what="the first frame")
        return time.monotonic() - began
    finally:
        case.park_pointer()
        app.key("q")
        app.wait_exit()
        case.doCleanups()


def main():
    starts = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    times = []
    for n in range(starts):
        times.append(one_start())
        print(f"start {n + 1}: {times[-1]:.2f} s", flush=True)
    print(f"median of {starts}: {statistics.median(times):.2f} s "
          f"(min {min(times):.2f}, max {max(times):.2f})")


if __name__ == "__main__":
    main()
