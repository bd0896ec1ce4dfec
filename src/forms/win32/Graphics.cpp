// SPDX-License-Identifier: MIT
// Fonts and brushes, made once per face and colour and kept for the
// program's life: a handful serve every control.
#include <array>
#include <cmath>
#include <map>
#include <optional>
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

constexpr char kFirst = ' ', kLast = '~';
using Widths = std::array<int, kLast - kFirst + 1>;

// The advance of each printable character, in whole pixels as GDI lays
// text out.
Widths GlyphWidths(HFONT font) {
    Widths widths{};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    GetCharWidth32A(dc, kFirst, kLast, widths.data());
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return widths;
}

// The widths the designs were laid out with: a twin at the stand-in size,
// each glyph scaled and rounded down, as the Linux half measures them.
std::optional<Widths> DesignWidths(int standIn, TFontStyle style, double scale) {
    for (const char* face : kTwins) {
        HFONT probe = Make(-standIn, 0, style, face);
        bool found = Measure(probe).face == face;
        Widths widths = GlyphWidths(probe);
        DeleteObject(probe);
        if (!found) continue;
        for (int& w : widths) w = int(std::floor(w * scale + 1e-6));
        return widths;
    }
    return std::nullopt;
}

// Where the dialog face is not its bitmap size (a scalable stand-in, another
// dpi, a charset mapped to another face): the twin that is widest while no
// glyph is wider than the design's at this scale, and whose line is the
// design's cell. An edit control's pitch is its font's cell height, so the
// cell is asked for (a positive height) and the widths narrowed through the
// average width, which a scalable face is stretched to. GDI takes both in
// whole pixels, so the widest fit stays a little narrower than the Linux
// half's; the lines then end before their bars, never under them.
HFONT StandIn(const TBitmapSize& design, TFontStyle style, double scale) {
    auto limit = DesignWidths(design.StandIn, style, scale);
    if (!limit) return nullptr;
    const int cell = Scaled(design.Cell, scale);
    HFONT best = nullptr;
    long bestTotal = -1;
    for (const char* face : kTwins) {
        // Wider as the average grows: the first that overflows ends the face.
        for (int average = 1; average <= cell; ++average) {
            HFONT made = Make(cell, average, style, face);
            FontMetrics got = Measure(made);
            Widths widths = GlyphWidths(made);
            bool fits = got.face == face && got.height == cell;
            long total = 0;
            for (std::size_t c = 0; c < widths.size() && fits; ++c) {
                fits = widths[c] <= (*limit)[c];
                total += widths[c];
            }
            if (fits && total > bestTotal) {
                if (best) DeleteObject(best);
                best = made;
                bestTotal = total;
                continue;
            }
            DeleteObject(made);
            if (got.face != face || (!fits && bestTotal >= 0)) break;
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
    HFONT standIn = StandIn(*design, style, scale);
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
