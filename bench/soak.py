# SPDX-License-Identifier: MIT
"""Runs the real program for minutes under random real input and prints its
resident memory: after 10 s, and its growth from there and from the end of
the warm-up (120 s, when llvmpipe's caches and the heap have met the
complexities and states the input reaches) to the end.

    soak.py <path of dunrel> <seconds>      (on a display, e.g. a private Xvfb)

Figures only: a crash or an early end is reported and the status is 1."""

import os
import random
import subprocess
import sys
import time

KEYS = list("cfhmnztx1") + ["space"]
WARM_UP = 120
WALK = list("wasd")


def resident_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], capture_output=True, timeout=30)


def screen_size():
    out = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True).stdout
    width, height = out.split()
    return int(width), int(height)


def random_input(width, height):
    """One random user action: a command key, a walk, a drag or a click on
    the listing's scroll bars, a wheel over the listing."""
    kind = random.random()
    if kind < 0.3:
        xdotool("key", random.choice(KEYS))
    elif kind < 0.5:
        key = random.choice(WALK)
        xdotool("keydown", key, "sleep", random.uniform(0.1, 0.6), "keyup", key)
    elif kind < 0.7:
        x, y = random.randrange(450, width - 400), random.randrange(300, height - 100)
        xdotool("mousemove", x, y, "mousedown", 1)
        for _ in range(5):
            x += random.randint(-40, 40)
            y += random.randint(-40, 40)
            xdotool("mousemove", x, y, "sleep", 0.02)
        xdotool("mouseup", 1)
    elif kind < 0.9:
        # The listing panel stands at the right edge, 353 wide, from 49 down.
        x = width - 353 + 6 + random.randrange(99, 320)
        y = 49 + 6 + random.randrange(0, 340)
        xdotool("mousemove", x, y, "click", 1)
    else:
        xdotool("mousemove", width - 200, 200, "click", random.choice((4, 5)))


def main():
    binary, seconds = sys.argv[1], float(sys.argv[2])
    proc = subprocess.Popen([binary], stdin=subprocess.DEVNULL)
    width, height = screen_size()
    start = time.monotonic()
    time.sleep(10)
    at_ten = resident_kb(proc.pid)
    print(f"resident after 10 s: {at_ten / 1024:.1f} MB", flush=True)
    peak = at_ten
    warm = None
    actions = 0
    while time.monotonic() - start < seconds and proc.poll() is None:
        random_input(width, height)
        actions += 1
        if warm is None and time.monotonic() - start >= WARM_UP:
            warm = resident_kb(proc.pid)
        if actions % 50 == 0 and proc.poll() is None:
            peak = max(peak, resident_kb(proc.pid))
            print(f"  {time.monotonic() - start:6.0f} s: {resident_kb(proc.pid) / 1024:.1f} MB",
                  flush=True)
    if proc.poll() is not None:
        print(f"the program ended during the soak with status {proc.returncode}")
        return 1
    end = resident_kb(proc.pid)
    print(f"resident at the end ({time.monotonic() - start:.0f} s, {actions} random actions): "
          f"{end / 1024:.1f} MB; growth since 10 s {(end - at_ten) / 1024:+.2f} MB "
          f"(target at most +1 MB); peak {peak / 1024:.1f} MB")
    if warm is not None:
        print(f"growth since the warm-up ({WARM_UP} s, {warm / 1024:.1f} MB): "
              f"{(end - warm) / 1024:+.2f} MB")
    proc.kill()
    proc.wait()
    return 0


if __name__ == "__main__":
    random.seed(os.environ.get("SOAK_SEED", "dunrel"))
    sys.exit(main())
