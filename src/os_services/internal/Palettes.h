// SPDX-License-Identifier: MIT
// Inside the OS layer only: logical palettes kept by the program itself, for
// halves whose system has none. Each half realises them in its own way.
#pragma once

#include <vector>

#include "OsServices.h"

namespace os {

struct Palette {
    std::vector<PALETTEENTRY> entries;
};

bool IsPalette(HPALETTE palette);

// The palette selected into a valid device context; the half's own object
// holds it.
HPALETTE& SelectedPalette(HDC dc);

}  // namespace os
