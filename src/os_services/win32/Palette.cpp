// SPDX-License-Identifier: MIT
// Logical palettes: the system's own.
#include "Win32.h"

namespace os {

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (palette == nullptr) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Ours(::CreatePalette(reinterpret_cast<const ::LOGPALETTE*>(palette)));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground) {
    return Ours(::SelectPalette(Native(dc), Native(palette), forceBackground));
}

unsigned RealizePalette(HDC dc) {
    const UINT mapped = ::RealizePalette(Native(dc));
    return mapped == GDI_ERROR ? 0 : mapped;
}

HPALETTE GetCurrentPalette(HDC dc) {
    // Every device context starts with the stock palette: that is none of ours.
    HGDIOBJ palette = GetCurrentObject(Native(dc), OBJ_PAL);
    if (palette == GetStockObject(DEFAULT_PALETTE)) return nullptr;
    return Ours(static_cast<::HPALETTE>(palette));
}

unsigned GetPaletteEntries(HPALETTE palette, unsigned start, unsigned count, PALETTEENTRY* out) {
    return ::GetPaletteEntries(Native(palette), start, count, reinterpret_cast<::PALETTEENTRY*>(out));
}

}  // namespace os
