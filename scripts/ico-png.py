#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Stores an .ico's 256-pixel image as the PNG file given, as Windows Vista
and later read it; the smaller images stay the bitmaps every Windows reads.
ImageMagick before 6.9.12 (Debian 12's) writes a 256-pixel image as a
bitmap too, ten times the size.
  ico-png.py ICO PNG256"""

import struct
import sys


def main(ico_path, png_path):
    with open(ico_path, "rb") as f:
        ico = f.read()
    with open(png_path, "rb") as f:
        png = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", ico, 0)
    if reserved != 0 or kind != 1:
        sys.exit(f"ico-png.py: {ico_path} is no icon file")
    entries, images = [], []
    for i in range(count):
        entry = bytearray(ico[6 + 16 * i:22 + 16 * i])
        size, offset = struct.unpack_from("<II", entry, 8)
        image = ico[offset:offset + size]
        if entry[0] == 0 and entry[1] == 0:  # 256 by 256
            image = png
        entries.append(entry)
        images.append(image)
    offset = 6 + 16 * count
    out = bytearray(struct.pack("<HHH", 0, 1, count))
    for entry, image in zip(entries, images):
        struct.pack_into("<II", entry, 8, len(image), offset)
        out += entry
        offset += len(image)
    for image in images:
        out += image
    with open(ico_path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
