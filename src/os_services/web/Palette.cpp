// SPDX-License-Identifier: MIT
// Logical palettes on a canvas, which is true colour, so a palette
// is kept and selected but never changes what is drawn.
#include <algorithm>

#include "Web.h"

namespace os {

HPALETTE& SelectedPalette(HDC dc) { return dc->palette; }

// A true-colour canvas has no colour table to store the entries into.
unsigned RealizePalette(HDC dc) {
    GetObjectType(dc);
    return 0;
}

unsigned GetPaletteEntries(HPALETTE palette, unsigned start, unsigned count, PALETTEENTRY* out) {
    if (!IsPalette(palette) || out == nullptr) return 0;
    const auto& entries = palette->entries;
    if (start >= entries.size()) return 0;
    const unsigned n = std::min<unsigned>(count, static_cast<unsigned>(entries.size()) - start);
    std::copy_n(entries.begin() + start, n, out);
    return n;
}

}  // namespace os
