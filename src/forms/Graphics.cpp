// SPDX-License-Identifier: MIT
#include "Graphics.h"

#include <algorithm>
#include <iterator>

namespace forms {

std::optional<TBitmapSize> DialogFaceSize(const TFont& font) {
    if (font.Name != "MS Sans Serif") return std::nullopt;
    // 8, 10, 12, 14, 18 and 24 points on a 96-dpi screen.
    static constexpr TBitmapSize sizes[] = {{11, 13}, {13, 16}, {16, 20}, {19, 23}, {24, 29}, {32, 37}};
    int pixels = font.Height < 0 ? -font.Height : font.Height;
    auto it = std::find_if(std::begin(sizes), std::end(sizes),
                           [&](const TBitmapSize& s) { return s.Character >= pixels; });
    return it == std::end(sizes) ? sizes[5] : *it;
}

}  // namespace forms
