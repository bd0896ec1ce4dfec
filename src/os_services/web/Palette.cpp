// SPDX-License-Identifier: MIT
// Logical palettes: our own objects. A canvas is true colour, so a palette
// is kept and selected but never changes what is drawn.
#include <algorithm>

#include "Web.h"

namespace os {

namespace {

bool IsPalette(HPALETTE palette) { return Registry<Palette>::Instance().Holds(palette); }

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (palette == nullptr || palette->palVersion != 0x300 || palette->palNumEntries == 0 ||
        palette->palNumEntries > 256) {
        SetLastError(ErrorInvalidParameter);
        return nullptr;
    }
    auto made = std::make_unique<Palette>();
    made->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return Registry<Palette>::Instance().Keep(std::move(made));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
    if (GetObjectType(dc) == 0) return nullptr;
    if (!IsPalette(palette)) {
        SetLastError(ErrorInvalidPalette);
        return nullptr;
    }
    HPALETTE previous = dc->palette;
    dc->palette = palette;
    return previous ? previous : palette;
}

// A true-colour canvas has no colour table to store the entries into.
unsigned RealizePalette(HDC dc) {
    GetObjectType(dc);
    return 0;
}

HPALETTE GetCurrentPalette(HDC dc) { return GetObjectType(dc) == 0 ? nullptr : dc->palette; }

unsigned GetPaletteEntries(HPALETTE palette, unsigned start, unsigned count, PALETTEENTRY* out) {
    if (!IsPalette(palette) || out == nullptr) return 0;
    const auto& entries = palette->entries;
    if (start >= entries.size()) return 0;
    const unsigned n = std::min<unsigned>(count, static_cast<unsigned>(entries.size()) - start);
    std::copy_n(entries.begin() + start, n, out);
    return n;
}

}  // namespace os
