#include "forms/Label.h"

#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

namespace forms {

// Draws its text itself: FLTK's label drawing would read '@' and '&'.
class TLabel::Box : public Fl_Box {
public:
    explicit Box(TLabel* owner) : Fl_Box(0, 0, 65, 13), owner_(owner) { box(FL_FLAT_BOX); }

    void draw() override {
        draw_box();
        fl_font(labelfont(), labelsize());
        fl_color(labelcolor());
        fl_draw(owner_->caption_.c_str(), x(), y() + fl_height() - fl_descent());
    }

private:
    TLabel* owner_;
};

TLabel::TLabel(TControl* parent) : TControl(parent, new Box(this)) { StyleChanged(); }

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    AutoSize();
}

void TLabel::StyleChanged() {
    TControl::StyleChanged();
    AutoSize();
}

void TLabel::AutoSize() {
    fl_font(Widget()->labelfont(), Widget()->labelsize());
    int width = int(fl_width(caption_.c_str(), int(caption_.size())) + 0.5);
    SetBounds(Left(), Top(), width, fl_height());
}

}  // namespace forms
