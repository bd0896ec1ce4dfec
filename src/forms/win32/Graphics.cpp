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

// Whether no glyph of the font is wider than its limit; the font's total
// width of the printable characters in `total`.
bool Fits(HFONT font, const Widths& limit, long& total) {
    Widths widths = GlyphWidths(font);
    total = 0;
    bool fits = true;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        fits = fits && widths[c] <= limit[c];
        total += widths[c];
    }
    return fits;
}

// Where the dialog face is not its bitmap size (a scalable stand-in, another
// dpi, a charset mapped to another face): of the twins, the widest font
// whose line is the design's cell and none of whose glyphs is wider than the
// design's at this scale. An edit control's pitch is its font's cell height,
// so the cell is asked for (a positive height); a twin's natural widths at
// that cell may be too wide, and are narrowed through the average width,
// which GDI stretches a scalable face to. GDI takes both in whole pixels, so
// the widest fit may stay a little narrower than the Linux half's text: its
// lines then end before their bars, never under them.
HFONT StandIn(const Widths& limit, int cell, TFontStyle style) {
    HFONT best = nullptr;
    long bestTotal = -1;
    // Keeps `made` if it is the widest fit yet; whether it fits.
    auto consider = [&](HFONT made) {
        long total = 0;
        bool fits = Measure(made).height == cell && Fits(made, limit, total);
        if (fits && total > bestTotal) {
            if (best) DeleteObject(best);
            best = made;
            bestTotal = total;
        } else {
            DeleteObject(made);
        }
        return fits;
    };
    for (const char* face : kTwins) {
        HFONT probe = Make(cell, 0, style, face);
        bool present = Measure(probe).face == face;
        DeleteObject(probe);
        if (!present) continue;
        // The cell asked for, or a character height that gives it: GDI
        // rounds a scalable face's ascent and descent each on its own.
        for (int height = cell; height >= -cell; --height) {
            if (height == 0) height = -cell / 2;
            HFONT natural = Make(height, 0, style, face);
            if (Measure(natural).height != cell) {
                DeleteObject(natural);
                continue;
            }
            if (consider(natural)) continue;  // narrowing it only loses width
            // Narrowed, growing until one overflows.
            for (int average = cell / 4; average <= cell && consider(Make(height, average, style, face));
                 ++average) {}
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
    const int character = Scaled(design->Character, scale), cell = Scaled(design->Cell, scale),
              average = Scaled(design->Average, scale);
    auto limit = DesignWidths(design->StandIn, style, scale);
    // The dialog face is asked for at the bitmap size that serves the height:
    // Windows picks that size all the same. At the design's own scale its
    // widths are the design's; at another, a bitmap size of another dpi
    // serves only if it is no wider than the design scaled.
    HFONT asked = Make(-character, 0, style, name.c_str());
    FontMetrics got = Measure(asked);
    long total = 0;
    if (got.face == name && got.height == cell && got.average == average &&
        (scale == 1 || !limit || Fits(asked, *limit, total)))
        return asked;
    HFONT standIn = limit ? StandIn(*limit, cell, style) : nullptr;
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
