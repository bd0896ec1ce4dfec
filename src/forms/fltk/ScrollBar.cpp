// SPDX-License-Identifier: MIT
#include "ScrollBar.h"

#include <FL/Fl.H>
#include <FL/Fl_Scrollbar.H>

#include <algorithm>

#include "FltkGlue.h"

namespace forms {

// Drives an FLTK horizontal scroll bar from the fields of its owning TScrollBar. ApplySteps copies
// range, steps and position into the widget before each draw and each press, so a field written
// directly counts from then on; UpdateNative also asks for the redraw. The user's moves go the
// other way, through the widget's callback to the owner's Moved.
class TScrollBar::Bar : public Fl_Scrollbar {
public:
    explicit Bar(TScrollBar* owner)
        : Fl_Scrollbar(0, 0, kScrollBarSize.width, kScrollBarSize.height), owner_(owner) {
        type(FL_HORIZONTAL);
        step(1);
        callback([](Fl_Widget* w, void*) {
            auto* bar = static_cast<Bar*>(w);
            bar->owner_->Moved(int(bar->value()));
        });
        when(FL_WHEN_CHANGED);
    }

    // FLTK pages by range * s / (1 - s) for a thumb of relative size s;
    // choosing s from LargeChange makes a track click move by LargeChange.
    void ApplySteps() {
        double range = std::max(1, owner_->max_ - owner_->min_);
        // For a range of 100 and a LargeChange of 10, s is 10.5 / 110.5 and FLTK pages by 10.5,
        // cut to 10; the half keeps rounding errors from making it 9.
        double large = std::max(1, owner_->LargeChange) + 0.5;
        slider_size(large / (range + large));
        linesize(std::max(1, owner_->SmallChange));
        bounds(owner_->min_, owner_->max_);
        // Setting the value in code does not run the callback, so Moved is not called from here.
        Fl_Valuator::value(owner_->position_);
    }

    int handle(int event) override {
        if (event == FL_FOCUS && !owner_->TabStop) return 0;
        if (event == FL_PUSH) ApplySteps();
        return Fl_Scrollbar::handle(event);
    }

    void draw() override {
        ApplySteps();
        Fl_Scrollbar::draw();
    }

private:
    TScrollBar* owner_;
};

TScrollBar::TScrollBar(TControl* parent) : TControl(parent, fltk::Native(new Bar(this))) {
    SetColor(clBtnFace);
    // The Bar is built before the owner's own fields exist, so its constructor only stores the
    // pointer; the first read of them has to wait until here.
    static_cast<Bar*>(fltk::Widget(*this))->ApplySteps();
}

void TScrollBar::UpdateNative() {
    static_cast<Bar*>(fltk::Widget(*this))->ApplySteps();
    fltk::Widget(*this)->redraw();
}

void TScrollBar::SetCtl3D(bool on) {
    auto* bar = static_cast<Bar*>(fltk::Widget(*this));
    bar->slider(on ? FL_UP_BOX : FL_BORDER_BOX);
    bar->box(on ? FL_FLAT_BOX : FL_BORDER_BOX);
    bar->redraw();
}

}  // namespace forms
