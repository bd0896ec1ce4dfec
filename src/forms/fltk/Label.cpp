// SPDX-License-Identifier: MIT
#include "Label.h"

#include <FL/Fl_Box.H>

#include "FltkGlue.h"

namespace forms {

namespace {

// FLTK insets a left-aligned label by 3 pixels; a label's text starts at
// its left edge, where the design put it.
class LabelBox : public Fl_Box {
public:
    LabelBox() : Fl_Box(0, 0, 65, 13) {}
    void draw() override {
        draw_box();
        draw_label(x(), y(), w(), h());
    }
};

}  // namespace

TLabel::TLabel(TControl* parent) : TControl(parent, fltk::Native(new LabelBox())) {
    fltk::Widget(*this)->box(FL_FLAT_BOX);
    fltk::Widget(*this)->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    StyleChanged();
}

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    fltk::Widget(*this)->copy_label(caption_.c_str());
    AutoSize();
}

void TLabel::StyleChanged() {
    TControl::StyleChanged();
    AutoSize();
}

void TLabel::AutoSize() {
    // The height is the font's line height, also for an empty caption.
    int width = 0, height = 0, spaceWidth = 0;
    if (!caption_.empty()) fltk::Widget(*this)->measure_label(width, height);
    fltk::Widget(*this)->copy_label(" ");
    fltk::Widget(*this)->measure_label(spaceWidth, height);
    fltk::Widget(*this)->copy_label(caption_.c_str());
    // Sized in the device's pixels, as measured: a design size rounded
    // back could cut the text's last pixel.
    fltk::Widget(*this)->size(width, height);
    fltk::Widget(*this)->redraw();
    if (Parent()) fltk::Widget(*Parent())->redraw();
}

}  // namespace forms
