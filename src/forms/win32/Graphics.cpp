// SPDX-License-Identifier: MIT
// Fonts and brushes, made once per face and colour and kept for the
// program's life: a handful serve every control.
#include <map>
#include <string>
#include <tuple>

#include "Scale.h"
#include "Win32Glue.h"

namespace forms::win32 {

HFONT Font(const TFont& font) {
    static std::map<std::tuple<std::string, int, TFontStyle>, HFONT> fonts;
    auto key = std::make_tuple(font.Name, font.Height, font.Style);
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    // A negative height is the character height, as the design gives it.
    // The dialog face is asked for at the bitmap size that serves the
    // height: Windows picks that size all the same, and a scalable stand-in
    // for the face (Wine's) comes out at the size Windows shows.
    int height = font.Height;
    if (auto size = DialogFaceSize(font)) height = -size->Character;
    // GDI makes the face at the scaled size itself: sharp, never stretched.
    height = Scaled(height, DisplayScale());
    HFONT made = CreateFontA(height, 0, 0, 0, font.Style == TFontStyle::Bold ? FW_BOLD : FW_NORMAL, FALSE,
                             FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
    if (!made) made = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts.emplace(key, made);
    return made;
}

HBRUSH Brush(TColor color) {
    static std::map<TColor, HBRUSH> brushes;
    auto found = brushes.find(color);
    if (found != brushes.end()) return found->second;
    HBRUSH made = CreateSolidBrush(Colour(color));
    brushes.emplace(color, made);
    return made;
}

int LineHeight(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

}  // namespace forms::win32
