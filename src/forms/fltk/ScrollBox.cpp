// SPDX-License-Identifier: MIT
#include "ScrollBox.h"

#include <FL/Fl.H>
#include <FL/Fl_Scroll.H>

#include <algorithm>

#include "FltkGlue.h"
#include "Scale.h"
#include "ScrollLines.h"

namespace forms {

class TScrollBox::Area : public Fl_Scroll {
public:
    Area() : Fl_Scroll(0, 0, kScrollBoxSize.width, kScrollBoxSize.height) {
        end();
        resizable(nullptr);
        box(FL_NO_BOX);
        scrollbar.linesize(lineStep);
        scrollbar.callback([](Fl_Widget* bar, void*) {
            auto* area = static_cast<Area*>(bar->parent());
            area->ScrollToY(int(static_cast<Fl_Scrollbar*>(bar)->value()));
        });
    }

    // Content height below the visible area's top, for clamping.
    int MaxScrollY() {
        int bottom = 0;
        int originY = y() + Fl::box_dy(box()) - yposition();
        for (int i = 0; i < children(); ++i) {
            Fl_Widget* c = child(i);
            if (c == &scrollbar || c == &hscrollbar || !c->visible()) continue;
            bottom = std::max(bottom, c->y() + c->h() - originY);
        }
        int bx, by, bw, bh;
        bbox(bx, by, bw, bh);
        return std::max(0, bottom - bh);
    }

    // Always a whole number of lines from the top, inside the content.
    void ScrollToY(int y) {
        int top = LineTop(y, MaxScrollY(), lineStep);
        if (top != yposition())
            scroll_to(xposition(), top);
        else
            redraw();  // puts a dragged thumb back on the line
    }

    int handle(int event) override {
        // The box scrolls on the wheel wherever the pointer is inside it.
        if (event == FL_MOUSEWHEEL && Fl::event_dy() != 0) {
            ScrollToY(WheelTop(yposition(), Fl::event_dy(), MaxScrollY(), lineStep));
            return 1;
        }
        return Fl_Scroll::handle(event);
    }

    // Children overlap (scroll bars over a memo): redraw all of them
    // whenever one changed, or a partial redraw erases the ones on top.
    void draw() override {
        if (damage() & FL_DAMAGE_CHILD) clear_damage(damage() | FL_DAMAGE_ALL);
        Fl_Scroll::draw();
    }

    int designLineStep = 13;
    int lineStep = 13;  // in the device's pixels
};

namespace {
Fl_Scroll* AreaOf(Fl_Widget* widget) { return static_cast<Fl_Scroll*>(widget); }
}  // namespace

TScrollBox::TScrollBox(TControl* parent) : TControl(parent, fltk::NativeGroup(new Area())) {
    AreaOf(fltk::Widget(*this))->scrollbar_size(Scaled(Fl::scrollbar_size(), DisplayScale()));
    SetLineStep(13);
    StyleChanged();
}

void TScrollBox::UseLineStep(int design, int device) {
    auto* area = static_cast<Area*>(fltk::Widget(*this));
    area->designLineStep = design;
    area->lineStep = device;
    area->scrollbar.linesize(device);
}

void TScrollBox::KeepOnLine() {
    auto* area = static_cast<Area*>(fltk::Widget(*this));
    area->ScrollToY(area->yposition());
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
    fltk::Widget(*this)->box(style == TBorderStyle::Single ? fltk::BorderBox() : FL_NO_BOX);
    fltk::Widget(*this)->redraw();
}

void TScrollBox::SetHorzScrollBarColor(TColor color) {
    AreaOf(fltk::Widget(*this))->hscrollbar.color(fltk::Color(color));
}

int TScrollBox::ClientOriginX() const {
    Fl_Scroll* area = AreaOf(fltk::Widget(*this));
    return area->x() + Fl::box_dx(area->box()) - area->xposition();
}

int TScrollBox::ClientOriginY() const {
    Fl_Scroll* area = AreaOf(fltk::Widget(*this));
    return area->y() + Fl::box_dy(area->box()) - area->yposition();
}

void TScrollBox::ClientRect(int& x, int& y, int& w, int& h) const {
    Fl_Scroll* area = AreaOf(fltk::Widget(*this));
    double s = DisplayScale();
    x = 0;
    y = 0;
    w = Width() - 2 * Unscaled(Fl::box_dx(area->box()), s);
    h = Height() - 2 * Unscaled(Fl::box_dy(area->box()), s);
}

double TScrollBox::ChildScaleY() const {
    auto* area = static_cast<Area*>(fltk::Widget(*this));
    return double(area->lineStep) / area->designLineStep;
}

}  // namespace forms
