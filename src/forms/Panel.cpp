#include "forms/Panel.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

namespace forms {

namespace {
constexpr int kBevel = 1;
}

// Redraws everything whenever anything changed: FLTK does not redraw
// overlapping siblings on partial updates, and the back buffer hides the
// cost.
class TPanel::Window : public Fl_Double_Window {
public:
    explicit Window(TPanel* owner) : Fl_Double_Window(0, 0, 185, 41), owner_(owner) {
        end();
        resizable(nullptr);
        box(FL_THIN_UP_BOX);
    }

    int handle(int event) override {
        int used = Fl_Double_Window::handle(event);
        switch (event) {
        case FL_PUSH:
        case FL_RELEASE:
        case FL_DRAG:
        case FL_MOVE:
        case FL_ENTER:
        case FL_MOUSEWHEEL: return 1;  // never through to the window below
        default: return used;
        }
    }

    void draw() override {
        draw_box(box(), 0, 0, w(), h(), color());
        const std::string& caption = owner_->Caption();
        if (!caption.empty()) {
            fl_font(labelfont(), labelsize());
            fl_color(labelcolor());
            Fl_Align align = owner_->alignment_ == TAlignment::Center ? FL_ALIGN_CENTER : FL_ALIGN_LEFT;
            fl_draw(caption.c_str(), kBevel, 0, w() - 2 * kBevel, h(), align | FL_ALIGN_INSIDE, nullptr, 0);
        }
        for (int i = 0; i < children(); ++i) draw_child(*child(i));
    }

private:
    TPanel* owner_;
};

TPanel::TPanel(TControl* parent) : TControl(parent, new Window(this)) { StyleChanged(); }

void TPanel::SetCaption(std::string_view caption) {
    caption_ = caption;
    Widget()->redraw();
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Widget()->redraw();
}

void TPanel::SetBorderWidth(int width) {
    borderWidth_ = width;
    Realign();
}

Fl_Group* TPanel::ClientGroup() const { return static_cast<Fl_Group*>(Widget()); }

void TPanel::ClientRect(int& x, int& y, int& w, int& h) const {
    int inset = kBevel + borderWidth_;
    x = inset;
    y = inset;
    w = Width() - 2 * inset;
    h = Height() - 2 * inset;
}

}  // namespace forms
