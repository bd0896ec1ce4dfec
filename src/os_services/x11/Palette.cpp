// SPDX-License-Identifier: MIT
// Logical palettes, stored into a writable colormap when realised.
#include <algorithm>

#include "X11.h"

namespace os {

namespace {

// The colormap of a window whose visual lets colours be stored, and its
// size; 0 otherwise.
Colormap WritableColormap(HDC dc, int* size) {
    if (dc->kind != ObjDc) return 0;
    XWindowAttributes attributes;
    {
        XErrorTrap trap(dc->display);
        if (!XGetWindowAttributes(dc->display, dc->drawable, &attributes) || trap.Error() != 0) return 0;
    }
    const int kind = attributes.visual->c_class;
    if (kind != PseudoColor && kind != GrayScale && kind != DirectColor) return 0;
    // The shared default colormap is not ours to overwrite.
    if (attributes.colormap == DefaultColormap(dc->display, DefaultScreen(dc->display))) return 0;
    *size = attributes.visual->map_entries;
    return attributes.colormap;
}

}  // namespace

HPALETTE& SelectedPalette(HDC dc) { return dc->palette; }

unsigned RealizePalette(HDC dc) {
    if (GetObjectType(dc) == 0 || dc->palette == nullptr) return 0;
    int size = 0;
    Colormap colormap = WritableColormap(dc, &size);
    if (colormap == 0) return 0;
    const std::size_t count =
        std::min<std::size_t>(dc->palette->entries.size(), static_cast<std::size_t>(size));
    std::vector<XColor> colours;
    for (std::size_t i = 0; i < count; ++i) {
        const PALETTEENTRY& e = dc->palette->entries[i];
        XColor c{};
        c.pixel = i;
        // 8-bit to 16-bit by repeating the byte: 255 becomes 65535.
        c.red = static_cast<unsigned short>(e.peRed * 257);
        c.green = static_cast<unsigned short>(e.peGreen * 257);
        c.blue = static_cast<unsigned short>(e.peBlue * 257);
        c.flags = DoRed | DoGreen | DoBlue;
        colours.push_back(c);
    }
    XErrorTrap trap(dc->display);
    XStoreColors(dc->display, colormap, colours.data(), static_cast<int>(colours.size()));
    return trap.Error() == 0 ? static_cast<unsigned>(colours.size()) : 0;
}

unsigned GetPaletteEntries(HPALETTE palette, unsigned start, unsigned count, PALETTEENTRY* out) {
    if (!IsPalette(palette)) {
        SetLastError(ErrorInvalidPalette);
        return 0;
    }
    const auto& entries = palette->entries;
    if (start >= entries.size()) return 0;
    const unsigned copied = std::min<unsigned>(count, static_cast<unsigned>(entries.size()) - start);
    if (out) std::copy_n(entries.begin() + start, copied, out);
    return copied;
}

}  // namespace os
