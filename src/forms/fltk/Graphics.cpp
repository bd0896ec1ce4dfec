// SPDX-License-Identifier: MIT
#include "FltkGlue.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "Scale.h"

namespace forms::fltk {

namespace {

// The Windows dialog face has no fontconfig alias; Liberation Sans has the
// metrics the designs were laid out with.
std::string Substitute(const std::string& name) {
    if (name == "MS Sans Serif") return "Liberation Sans";
    return name;
}

// The size the dialog face's stand-in is drawn at for `pixels` at a scale:
// the scaled size, or the largest below it at which no printable glyph is
// wider than at `pixels`, scaled. Hinting rounds a glyph's advance at a size
// and at its multiples differently (a hyphen of 3.3 pixels is 3 at 10, 7 at
// 20), and the designs fill their memos to the last pixel.
int StandInSize(Fl_Font face, int pixels, double scale) {
    int size = Scaled(pixels, scale);
    if (size <= pixels) return std::max(size, 1);
    static std::map<std::tuple<Fl_Font, int, double>, int> sizes;
    auto found = sizes.find({face, pixels, scale});
    if (found != sizes.end()) return found->second;
    double widest[128] = {};
    fl_font(face, pixels);
    for (unsigned c = ' '; c < 127; ++c) widest[c] = std::floor(fl_width(c) * scale + 1e-6);
    for (; size > pixels; --size) {
        fl_font(face, size);
        bool fits = true;
        for (unsigned c = ' '; c < 127 && fits; ++c) fits = fl_width(c) <= widest[c];
        if (fits) break;
    }
    sizes.emplace(std::make_tuple(face, pixels, scale), size);
    return size;
}

}  // namespace

Fl_Color Color(TColor c) { return fl_rgb_color(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Fl_Font Face(const TFont& font) {
    static std::map<std::pair<std::string, TFontStyle>, Fl_Font> faces;
    static std::deque<std::string> names;  // FLTK keeps the name's pointer
    static Fl_Font next = FL_FREE_FONT;
    auto key = std::make_pair(font.Name, font.Style);
    auto found = faces.find(key);
    if (found != faces.end()) return found->second;
    // FLTK's Xft names carry the style in their first character.
    std::string name(1, font.Style == TFontStyle::Bold ? 'B' : ' ');
    names.push_back(name + Substitute(font.Name));
    Fl::set_font(next, names.back().c_str());
    faces.emplace(key, next);
    return next++;
}

Fl_Fontsize Size(const TFont& font) {
    int pixels = font.Height < 0 ? -font.Height : font.Height;
    // The dialog face is drawn at the size that stands in for its bitmap size.
    if (auto size = DialogFaceSize(font)) return StandInSize(Face(font), size->StandIn, DisplayScale());
    // Xft draws the face at the scaled size itself: sharp, never stretched.
    return std::max(Scaled(pixels, DisplayScale()), 1);
}

namespace {

// FLTK's frames are one pixel wide; a design pixel may be several.
int EdgeWidth() { return std::max(Scaled(1, DisplayScale()), 1); }

void DrawFramed(Fl_Boxtype frame, int x, int y, int w, int h, Fl_Color c) {
    int n = EdgeWidth();
    fl_color(c);
    fl_rectf(x + n, y + n, w - 2 * n, h - 2 * n);
    for (int i = 0; i < n; ++i) Fl::get_boxtype(frame)(x + i, y + i, w - 2 * i, h - 2 * i, c);
}

void DrawRaised(int x, int y, int w, int h, Fl_Color c) { DrawFramed(FL_THIN_UP_FRAME, x, y, w, h, c); }
void DrawBordered(int x, int y, int w, int h, Fl_Color c) { DrawFramed(FL_BORDER_FRAME, x, y, w, h, c); }

Fl_Boxtype Framed(Fl_Boxtype unscaled, Fl_Boxtype slot, Fl_Box_Draw_F* draw) {
    int n = EdgeWidth();
    if (n == 1) return unscaled;
    static int registered[2] = {};  // the edge width each slot was made for
    int& width = registered[slot - FL_FREE_BOXTYPE];
    if (width != n) Fl::set_boxtype(slot, draw, uchar(n), uchar(n), uchar(2 * n), uchar(2 * n));
    width = n;
    return slot;
}

}  // namespace

Fl_Boxtype RaisedBox() { return Framed(FL_THIN_UP_BOX, FL_FREE_BOXTYPE, DrawRaised); }
Fl_Boxtype BorderBox() { return Framed(FL_BORDER_BOX, Fl_Boxtype(FL_FREE_BOXTYPE + 1), DrawBordered); }

}  // namespace forms::fltk
