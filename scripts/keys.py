#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The keys of data/keys.tsv, told in two places from the one list:
  keys.py readme-txt OUT VERSION   writes the Windows package's README.txt
  keys.py table README.md          writes the key table between its markers
  keys.py check README.md          fails if that table is not the list's
README.md's table lies between the lines <!-- keys:begin --> and
<!-- keys:end -->; without them table and check fail."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
KEYS = os.path.join(HERE, "..", "data", "keys.tsv")
BEGIN, END = "<!-- keys:begin -->", "<!-- keys:end -->"

README_TXT = """Dunrel {version}

Dunrel shows how OpenGL's light parameters act. One borderless window fills
the screen; behind a few floating panels a rippling, lit surface animates,
and scroll bars over a short code listing change every parameter of the one
light while the picture moves.

Run dunrel.exe; it needs nothing else. The wire overlay is on at start;
H, F, N, Z and M show or hide a panel each.

{keys}

Dunrel is free software under the MIT licence: see LICENSE.txt.
"""


def keys():
    with open(KEYS, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    bad = [r for r in rows if len(r) != 2 or not all(r)]
    if bad:
        sys.exit(f"keys.py: {KEYS}: not a key, a tab and a text: {bad}")
    return rows


def text_list(rows):
    width = max(len(key) for key, _ in rows) + 2
    return "\n".join(f"  {key.ljust(width)}{does}" for key, does in rows)


def table(rows):
    return "\n".join(["| Key | Does |", "|---|---|"] + [f"| {key} | {does} |" for key, does in rows])


def with_table(readme, rows):
    """README.md's text with the list's table between the markers; None
    where the markers are missing."""
    start, end = readme.find(BEGIN), readme.find(END)
    if start < 0 or end < start:
        return None
    return readme[:start + len(BEGIN)] + "\n" + table(rows) + "\n" + readme[end:]


def main(argv):
    if len(argv) == 4 and argv[1] == "readme-txt":
        text = README_TXT.format(version=argv[3], keys="Keys and mouse:\n" + text_list(keys()))
        # Windows' own line ends, for Notepad of any age.
        with open(argv[2], "w", encoding="utf-8", newline="\r\n") as f:
            f.write(text)
        return 0
    if len(argv) == 3 and argv[1] in ("table", "check"):
        with open(argv[2], encoding="utf-8") as f:
            readme = f.read()
        wanted = with_table(readme, keys())
        if wanted is None:
            print(f"keys.py: {argv[2]} has no lines {BEGIN} and {END} around its key table")
            return 1
        if argv[1] == "table":
            with open(argv[2], "w", encoding="utf-8") as f:
                f.write(wanted)
            return 0
        if wanted != readme:
            print(f"keys.py: the key table in {argv[2]} is not data/keys.tsv's; run scripts/keys.py table {argv[2]}")
            return 1
        return 0
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
