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
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import DEADLINE, XServer, backtraces  # noqa: E402  (the tests' own servers)


def one_run(binary, max_ms):
    """How one run ended: "right", "hang", "signal N", "status N" or
    "other words"; and the details of a wrong end."""
    try:
        server = XServer()
    except RuntimeError:
        return "no server", ""
    try:
        delay = random.uniform(0, max_ms) / 1000
        stderr_path = os.path.join(server.dir, "stderr")
        with open(stderr_path, "wb") as err:
            program = subprocess.Popen([binary], env=dict(server.env, LC_ALL="C"), stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=err)
            time.sleep(delay)
            server.xvfb.kill()
            server.xvfb.wait()
            try:
                status = program.wait(DEADLINE)
            except subprocess.TimeoutExpired:
                traces = backtraces(program.pid)
                program.kill()
                program.wait()
                return "hang", f"after {delay * 1000:.1f} ms:\n{traces}"
        with open(stderr_path, encoding="utf-8", errors="replace") as f:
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
        server.close()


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
