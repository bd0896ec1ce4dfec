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
    LabelBox() : Fl_Box(0, 0, kLabelSize.width, kLabelSize.height) {}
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

void TLabel::ShowCaption() { fltk::Widget(*this)->copy_label(caption_.c_str()); }

// FLTK measures an empty label as nothing: the line height comes from a blank.
void TLabel::MeasureCaption(int& width, int& lineHeight) {
    Fl_Widget* widget = fltk::Widget(*this);
    int height = 0, spaceWidth = 0;
    if (!caption_.empty()) widget->measure_label(width, height);
    widget->copy_label(" ");
    widget->measure_label(spaceWidth, lineHeight);
    widget->copy_label(caption_.c_str());
}

void TLabel::SetNativeSize(int width, int height) {
    fltk::Widget(*this)->size(width, height);
    fltk::Widget(*this)->redraw();
    if (Parent()) fltk::Widget(*Parent())->redraw();
}

}  // namespace forms
