// Colours and fonts of the form layer's components.
#pragma once

#include <cstdint>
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

}  // namespace forms
