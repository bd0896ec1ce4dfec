# SPDX-License-Identifier: MIT
"""Kills the X server at a random moment of the program's start and counts
how the program ends. Every end should be the program's own last line on
standard error and status 1; a program still running after the deadline is
a hang, and its threads' backtraces are printed.

    server_kills.py <path of dunrel> [--runs N] [--max-ms MS] [--parallel P]

Prints the counts; the status is 1 unless every run ended right."""

import argparse
import collections
import concurrent.futures
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DEADLINE = 20.0  # seconds for the program to end once its server is gone


def start_xvfb(folder):
    authority = os.path.join(folder, "Xauthority")
    name = b"MIT-MAGIC-COOKIE-1"
    cookie = os.urandom(16)
    with open(authority, "wb") as f:  # one entry for any display number
        f.write(b"\xff\xff\x00\x00\x00\x00" + len(name).to_bytes(2, "big") + name
                + len(cookie).to_bytes(2, "big") + cookie)
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset", "-auth", authority],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        xvfb.wait()
        return None, None
    return xvfb, dict(os.environ, DISPLAY=":" + number.decode().strip(), XAUTHORITY=authority,
                      LC_ALL="C")


def backtraces(pid):
    if not shutil.which("gdb"):
        return "(no gdb for the backtraces)"
    done = subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", "thread apply all bt"],
                          capture_output=True, text=True, timeout=120)
    return done.stdout


def one_run(binary, max_ms):
    """How one run ended: "right", "hang", "signal N", "status N" or
    "other words"; and the details of a wrong end."""
    folder = tempfile.mkdtemp(prefix="dunrel-kill-")
    try:
        xvfb, env = start_xvfb(folder)
        if xvfb is None:
            return "no server", ""
        delay = random.uniform(0, max_ms) / 1000
        with open(os.path.join(folder, "stderr"), "wb") as err:
            program = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=err)
            time.sleep(delay)
            xvfb.kill()
            xvfb.wait()
            try:
                status = program.wait(DEADLINE)
            except subprocess.TimeoutExpired:
                traces = backtraces(program.pid)
                program.kill()
                program.wait()
                return "hang", f"after {delay * 1000:.1f} ms:\n{traces}"
        with open(os.path.join(folder, "stderr"), encoding="utf-8", errors="replace") as f:
            said = f.read().strip()
        last = said.split("\n")[-1] if said else ""
        if status < 0:
            return f"signal {-status}", said
        if status != 1:
            return f"status {status}", said
        if not last.startswith("dunrel: "):
            return "other words", said
        return "right", ""
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=2000)
    parser.add_argument("--max-ms", type=float, default=20)
    parser.add_argument("--parallel", type=int, default=6)
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    counts = collections.Counter()
    shown = 0
    with concurrent.futures.ThreadPoolExecutor(args.parallel) as pool:
        runs = [pool.submit(one_run, binary, args.max_ms) for _ in range(args.runs)]
        for run in concurrent.futures.as_completed(runs):
            outcome, details = run.result()
            counts[outcome] += 1
            if outcome != "right" and shown < 3:
                shown += 1
                print(f"--- {outcome}: {details}", file=sys.stderr)
    print(f"server killed 0-{args.max_ms:g} ms after exec, {args.runs} runs, {args.parallel} in parallel:")
    for outcome, count in sorted(counts.items()):
        print(f"  {outcome}: {count}")
    return 0 if counts["right"] == args.runs else 1


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    sys.exit(main())
