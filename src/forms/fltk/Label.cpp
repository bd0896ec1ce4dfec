#include "Label.h"

#include <FL/Fl_Box.H>

namespace forms {

TLabel::TLabel(TControl* parent) : TControl(parent, new Fl_Box(0, 0, 65, 13)) {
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
