// SPDX-License-Identifier: MIT
#include "Graphics.h"

#include <algorithm>
#include <iterator>

namespace forms {

std::optional<TBitmapSize> DialogFaceSize(const TFont& font) {
    if (font.Name != "MS Sans Serif") return std::nullopt;
    // 8, 10, 12, 14, 18 and 24 points on a 96-dpi screen.
    // The 8-point size's stand-in is drawn at 10 pixels: the same 13-pixel
    // line, and the widths that fit the key summary's lines to its memo.
    static constexpr TBitmapSize sizes[] = {{11, 13, 5, 10}, {13, 16, 7, 13},  {16, 20, 8, 16},
                                            {19, 23, 9, 19}, {24, 29, 12, 24}, {32, 37, 16, 32}};
    int pixels = font.Height < 0 ? -font.Height : font.Height;
    auto it = std::find_if(std::begin(sizes), std::end(sizes),
                           [&](const TBitmapSize& s) { return s.Character >= pixels; });
    return it == std::end(sizes) ? sizes[5] : *it;
}

}  // namespace forms
