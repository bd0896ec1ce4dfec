// SPDX-License-Identifier: MIT
// Colours and fonts of the form layer's components.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace forms {

// 0x00BBGGRR, as the original colour constants are written.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clWindowText = RGB(0, 0, 0);
constexpr TColor clBtnFace = RGB(212, 208, 200);

enum class TFontStyle : std::uint8_t { Regular, Bold };

// A face by name, resolved through fontconfig. A negative Height is the
// character height in pixels, a positive one the cell height.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    TFontStyle Style = TFontStyle::Regular;
    TColor Color = clWindowText;
};

// The design's dialog face, "MS Sans Serif", is a bitmap face of six sizes:
// the one a font is drawn at, by its character height, its cell height (the
// line pitch) and its average character width in pixels. A height is served
// by the smallest size at least as high, the largest serves any higher; none
// for other faces. Where the face is missing, Liberation Sans (or Arial, its
// metric twin) at StandIn pixels gives the widths the designs were laid out
// with.
struct TBitmapSize {
    int Character;
    int Cell;
    int Average;
    int StandIn;
};
std::optional<TBitmapSize> DialogFaceSize(const TFont& font);

}  // namespace forms
