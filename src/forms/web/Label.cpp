// SPDX-License-Identifier: MIT
#include "Label.h"

#include "Scale.h"
#include "WebGlue.h"

namespace forms {

TLabel::TLabel(TControl* parent) : TControl(parent, web::Native("dunrel-label")) {
    SetBounds(0, 0, 65, 13);
    StyleChanged();
}

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    dunrel_dom_text(Native().element, caption_.c_str());
    AutoSize();
}

void TLabel::StyleChanged() {
    TControl::StyleChanged();
    dunrel_dom_css(Native().element, "line-height", web::Css(web::LinePitch(Font())).c_str());
    AutoSize();
}

// Sized in the device's pixels, as measured: a design size rounded back
// could cut the text's last pixel. The height is the font's line, also for
// an empty caption.
void TLabel::AutoSize() {
    NativeControl& native = Native();
    native.w = caption_.empty() ? 0 : web::TextWidth(Font(), caption_);
    native.h = web::LinePitch(Font());
    web::PlaceElement(native);
}

}  // namespace forms
