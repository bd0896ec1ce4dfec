// SPDX-License-Identifier: MIT
// The logical palette of a palette-based pixel format.
#include <algorithm>

#include "OpenGL.h"

namespace OpenGL {

namespace {

// A component of `bits` bits at `shift`, scaled to 0..255. A format that
// gives a component no bits has no such colour in it: 0, not a division by 0.
std::uint8_t Component(unsigned index, std::uint8_t bits, std::uint8_t shift) {
    // The mask is computed in 8 bits, as the palette's entries are.
    const unsigned mask = bits >= 8 ? 255u : (1u << bits) - 1u;
    if (mask == 0 || shift >= 32) return 0;
    return static_cast<std::uint8_t>(((index >> shift) & mask) * 255u / mask);
}

}  // namespace

void BuildLogicalPalette(os::HDC DC, const os::PIXELFORMATDESCRIPTOR& PixelFormat) {
    // A palette format has at most 8 colour bits; more cannot be a palette.
    const unsigned count = 1u << std::min<unsigned>(PixelFormat.cColorBits, 8u);
    os::LOGPALETTE palette{};
    palette.palVersion = 0x300;
    palette.palNumEntries = static_cast<std::uint16_t>(count);
    for (unsigned i = 0; i < count; ++i) {
        os::PALETTEENTRY& e = palette.palPalEntry[i];
        e.peRed = Component(i, PixelFormat.cRedBits, PixelFormat.cRedShift);
        e.peGreen = Component(i, PixelFormat.cGreenBits, PixelFormat.cGreenShift);
        e.peBlue = Component(i, PixelFormat.cBlueBits, PixelFormat.cBlueShift);
        e.peFlags = 0;
    }
    os::HPALETTE made = os::CreatePalette(&palette);
    if (made == nullptr) os::RaiseLastOSError();
    os::SelectPalette(DC, made, false);
    os::RealizePalette(DC);
}

}  // namespace OpenGL
