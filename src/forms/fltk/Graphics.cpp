// SPDX-License-Identifier: MIT
#include "FltkGlue.h"

#include <FL/Fl.H>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <utility>

namespace forms::fltk {

namespace {

// The Windows dialog face has no fontconfig alias; Liberation Sans has the
// metrics the designs were laid out with.
std::string Substitute(const std::string& name) {
    if (name == "MS Sans Serif") return "Liberation Sans";
    return name;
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
    if (auto size = DialogFaceSize(font)) pixels = size->StandIn;
    return std::max(pixels, 1);
}

}  // namespace forms::fltk
