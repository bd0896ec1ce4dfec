// SPDX-License-Identifier: MIT
#include "Label.h"

#include "Scale.h"
#include "WebGlue.h"

namespace forms {

// Shows a caption in a div, measures it in device pixels with the label's font, and writes a given
// size to the element's styles.
TLabel::TLabel(TControl* parent) : TControl(parent, web::Native("dunrel-label", kLabelSize)) {
    StyleChanged();
}

void TLabel::ShowCaption() { dunrel_dom_text(Native().element, caption_.c_str()); }

void TLabel::MeasureCaption(int& width, int& lineHeight) {
    width = caption_.empty() ? 0 : web::TextWidth(Font(), caption_);
    lineHeight = web::LinePitch(Font());
}

void TLabel::SetNativeSize(int width, int height) {
    NativeControl& native = Native();
    native.w = width;
    native.h = height;
    web::PlaceElement(native);
    // A line as tall as the label centres a single-line caption vertically.
    dunrel_dom_css(native.element, "line-height", web::Css(height).c_str());
}

}  // namespace forms
