// SPDX-License-Identifier: MIT
// Logical palettes: our own objects, created and selected the same way on
// every half that keeps them.
#include "Palettes.h"
#include "Registry.h"

namespace os {

bool IsPalette(HPALETTE palette) { return Registry<Palette>::Instance().Holds(palette); }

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
    HPALETTE& selected = SelectedPalette(dc);
    HPALETTE previous = selected;
    selected = palette;
    // Windows answers the stock palette when none was selected before.
    return previous ? previous : palette;
}

HPALETTE GetCurrentPalette(HDC dc) { return GetObjectType(dc) == 0 ? nullptr : SelectedPalette(dc); }

}  // namespace os
