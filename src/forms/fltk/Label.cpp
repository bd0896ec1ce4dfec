#include "Label.h"

#include <FL/Fl_Box.H>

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

TLabel::TLabel(TControl* parent) : TControl(parent, new LabelBox()) {
    Widget()->box(FL_FLAT_BOX);
    Widget()->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    StyleChanged();
}

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    Widget()->copy_label(caption_.c_str());
    AutoSize();
}

void TLabel::StyleChanged() {
    TControl::StyleChanged();
    AutoSize();
}

void TLabel::AutoSize() {
    // The height is the font's line height, also for an empty caption.
    int width = 0, height = 0, spaceWidth = 0;
    if (!caption_.empty()) Widget()->measure_label(width, height);
    Widget()->copy_label(" ");
    Widget()->measure_label(spaceWidth, height);
    Widget()->copy_label(caption_.c_str());
    SetBounds(Left(), Top(), width, height);
}

}  // namespace forms
