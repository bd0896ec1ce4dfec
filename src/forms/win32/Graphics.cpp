// SPDX-License-Identifier: MIT
// Fonts and brushes, made once per face and colour and kept for the
// program's life: a handful serve every control.
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

#include "Scale.h"
#include "Win32Glue.h"

namespace forms::win32 {

namespace {

HFONT Make(int height, int width, TFontStyle style, const char* face) {
    return CreateFontA(height, width, 0, 0, style == TFontStyle::Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

// The Linux half's face and its metric twins: Arial on Windows, URW's
// Helvetica clone where fontconfig has it. All three have the same widths.
constexpr const char* kTwins[] = {"Liberation Sans", "Arial", "Nimbus Sans"};

// Where the dialog face is not its bitmap size (a scalable stand-in, another
// dpi, a charset mapped to another face): of the twins at the sizes around
// the Linux half's, the one whose line is the design's cell and whose widths
// come nearest the Linux half's. GDI sizes a scalable face in whole pixels of
// em, so a face's cell steps by one or two pixels and its widths by a tenth:
// Liberation Sans has no 13-pixel line, Nimbus Sans has one at 9 pixels. The
// width argument is no finer: it too is whole pixels of em.
HFONT StandIn(const TBitmapSize& size, TFontStyle style) {
    int target = 0;
    for (const char* face : kTwins) {
        HFONT probe = Make(-size.StandIn, 0, style, face);
        FontMetrics m = Measure(probe);
        DeleteObject(probe);
        if (m.face == face) {
            target = m.extent;
            break;
        }
    }
    if (!target) return nullptr;
    HFONT best = nullptr;
    int bestError = 0;
    for (const char* face : kTwins) {
        for (int character = size.StandIn - 3; character <= size.StandIn + 3; ++character) {
            HFONT made = Make(-character, 0, style, face);
            FontMetrics got = Measure(made);
            int error = std::abs(got.extent - target);
            if (got.face != face || got.height != size.Cell || (best && error >= bestError)) {
                DeleteObject(made);
                continue;
            }
            if (best) DeleteObject(best);
            best = made;
            bestError = error;
        }
    }
    return best;
}

}  // namespace

HFONT DesignFont(const std::string& name, TFontStyle style, int height, double scale) {
    // A negative height is the character height, as the design gives it.
    // GDI makes the face at the scaled size itself: sharp, never stretched.
    auto design = DialogFaceSize(TFont{name, height, style});
    if (!design) return Make(Scaled(height, scale), 0, style, name.c_str());
    const TBitmapSize size{Scaled(design->Character, scale), Scaled(design->Cell, scale),
                           Scaled(design->Average, scale), Scaled(design->StandIn, scale)};
    // The dialog face is asked for at the bitmap size that serves the height:
    // Windows picks that size all the same.
    HFONT asked = Make(-size.Character, 0, style, name.c_str());
    FontMetrics got = Measure(asked);
    if (got.face == name && got.height == size.Cell && got.average == size.Average) return asked;
    HFONT standIn = StandIn(size, style);
    if (!standIn) return asked;
    DeleteObject(asked);
    return standIn;
}

HFONT Font(const TFont& font) {
    static std::map<std::tuple<std::string, int, TFontStyle>, HFONT> fonts;
    auto key = std::make_tuple(font.Name, font.Height, font.Style);
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    HFONT made = DesignFont(font.Name, font.Style, font.Height, DisplayScale());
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

FontMetrics Measure(HFONT font) {
    static const std::string printable = [] {
        std::string s;
        for (char c = ' '; c <= '~'; ++c) s += c;
        return s;
    }();
    FontMetrics m;
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, LF_FACESIZE, face);
    m.face = face;
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    m.height = metrics.tmHeight;
    m.average = metrics.tmAveCharWidth;
    m.widest = metrics.tmMaxCharWidth;
    SIZE size{};
    GetTextExtentPoint32A(dc, printable.data(), int(printable.size()), &size);
    m.extent = size.cx;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return m;
}

int LineHeight(HFONT font) { return Measure(font).height; }

}  // namespace forms::win32
