// SPDX-License-Identifier: MIT
#include "ScrollBar.h"

#include <algorithm>

#include "BarWidget.h"
#include "WebGlue.h"

namespace forms {

// Joins a scroll bar's fields to the widget that draws it and takes the pointer. Update copies
// size, range and steps from the owner into the widget, and the widget reports a new value back
// through Moved.
class TScrollBar::Bar : public NativeControl, public PointerTarget {
public:
    // The element is made inside the initialiser because the widget needs it before the body runs.
    // The owner is still being built, so only its pointer is kept.
    explicit Bar(TScrollBar* owner)
        : owner_(owner), widget_((element = dunrel_dom_create("div", "dunrel-scrollbar", 0)), false) {
        content = element;
        w = kScrollBarSize.width;
        h = kScrollBarSize.height;
        pointer = this;
        widget_.Moved = [this](int value) { owner_->Moved(value); };
    }

    void Update() {
        widget_.Resize(w, h);
        widget_.Set(owner_->position_, owner_->min_, owner_->max_, owner_->SmallChange, owner_->LargeChange);
    }

    void Placed() override { Update(); }
    void SetRaised(bool raised) { widget_.SetRaised(raised); }

    bool Press(int x, int y) override {
        Update();  // the steps may have changed since
        widget_.Press(x, y);
        return true;
    }
    void Drag(int x, int y) override { widget_.Drag(x, y); }
    void Release() override { widget_.Release(); }

private:
    TScrollBar* owner_;
    web::BarWidget widget_;
};

TScrollBar::TScrollBar(TControl* parent) : TControl(parent, std::make_unique<Bar>(this)) {
    SetColor(clBtnFace);
    // The owner's fields are initialised by now, so Update can read them.
    UpdateNative();
}

void TScrollBar::UpdateNative() { static_cast<Bar&>(Native()).Update(); }

void TScrollBar::SetCtl3D(bool on) { static_cast<Bar&>(Native()).SetRaised(on); }

}  // namespace forms
