// SPDX-License-Identifier: MIT
// Elements, lengths, colours and fonts in the page's terms.
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "Scale.h"
#include "WebGlue.h"

namespace forms::web {

namespace {

// Keeps the map from element numbers to controls, and turns pixels, colours and fonts into CSS
// text. A NativeControl's place and size are in the device's pixels: Css divides by the pixel
// ratio on the way out, and TextWidth multiplies the page's measure by it on the way back. CssFont
// takes its size from FontPixels, so text is measured in the size it is styled with.
std::unordered_map<int, TControl*>& Owners() {
    // Never deleted, so the map still stands if a control unregisters during static destruction.
    static auto* owners = new std::unordered_map<int, TControl*>;
    return *owners;
}

}  // namespace

std::unique_ptr<NativeControl> Native(const char* className, TDefaultSize size) {
    auto native = std::make_unique<NativeControl>();
    native->element = dunrel_dom_create("div", className, 0);
    native->content = native->element;
    native->w = size.width;
    native->h = size.height;
    return native;
}

// A null control takes the element out of the map; ControlOf then gives null for it.
void Register(int element, TControl* control) {
    if (control)
        Owners()[element] = control;
    else
        Owners().erase(element);
    dunrel_dom_mark(element, control != nullptr);
}

TControl* ControlOf(int element) {
    auto found = Owners().find(element);
    return found == Owners().end() ? nullptr : found->second;
}

// A ratio of zero or less counts as 1, since Css divides by it.
double PixelRatio() {
    const double ratio = emscripten_get_device_pixel_ratio();
    return ratio > 0 ? ratio : 1;
}

// At a ratio of 1.5, 100 device pixels become "66.6667px".
std::string Css(double devicePixels) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4fpx", devicePixels / PixelRatio());
    return text;
}

// Red is the lowest byte: 0x336699 becomes "#996633".
std::string CssColor(TColor c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF),
                  unsigned((c >> 16) & 0xFF));
    return text;
}

// The page ships Liberation Sans as "Dunrel Sans": the metrics of Arial,
// and of the dialog face's stand-in on the desktop.
int FontPixels(const TFont& font) {
    if (auto size = DialogFaceSize(font)) return std::max(Scaled(size->StandIn, DisplayScale()), 1);
    // The sign is dropped: heights of -13 and 13 give the same size.
    const int pixels = font.Height < 0 ? -font.Height : font.Height;
    return std::max(Scaled(pixels, DisplayScale()), 1);
}

// Liberation Sans's line is 1.149 of its size (ascent 0.905, descent 0.212,
// gap 0.033), as fontconfig's fonts give it on the desktop.
int LinePitch(const TFont& font) {
    if (auto size = DialogFaceSize(font)) return std::max(Scaled(size->Cell, DisplayScale()), 1);
    return int(std::ceil(FontPixels(font) * 1.149));
}

std::string CssFont(const TFont& font) {
    return std::string(font.Style == TFontStyle::Bold ? "bold " : "") + Css(FontPixels(font)) +
           " \"Dunrel Sans\", sans-serif";
}

int TextWidth(const TFont& font, const std::string& text) {
    // Rounds up so the text fits, but forgives rounding noise: 40.0004 stays 40, while 40.2
    // becomes 41.
    return int(std::ceil(dunrel_dom_text_width(CssFont(font).c_str(), text.c_str()) * PixelRatio() - 1e-3));
}

void PlaceElement(const NativeControl& native) {
    dunrel_dom_css(native.element, "left", Css(native.x).c_str());
    dunrel_dom_css(native.element, "top", Css(native.y).c_str());
    dunrel_dom_css(native.element, "width", Css(native.w).c_str());
    dunrel_dom_css(native.element, "height", Css(native.h).c_str());
}

int EdgeWidth() { return std::max(Scaled(1, DisplayScale()), 1); }

std::string RaisedEdge() {
    // The first shadow lights the left and top edges, the second darkens the right and bottom.
    const std::string n = Css(EdgeWidth());
    return "inset " + n + " " + n + " 0 0 #ffffff, inset -" + n + " -" + n + " 0 0 #808080";
}

}  // namespace forms::web
