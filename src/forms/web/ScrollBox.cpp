// SPDX-License-Identifier: MIT
#include "ScrollBox.h"

#include <algorithm>
#include <memory>

#include "BarWidget.h"
#include "Scale.h"
#include "ScrollLines.h"
#include "WebGlue.h"

namespace forms {

namespace {

// Scrolls children by moving their content element up by top_, with a vertical bar at the right
// edge. The wheel, the bar and KeepOnLine go through ScrollTo, which picks a line's top and then
// calls Layout; placing the box or a child calls Layout directly. Layout limits top_ and brings
// the elements and the bar in line with it. Area works in the device's pixels, while ClientRect
// answers in design pixels.
constexpr int kBarWidth = 16;  // FLTK's scroll bars, in design pixels

}  // namespace

// The children lie in a content element that moves up as the box scrolls;
// the vertical bar beside it shows once the content is taller than the box.
class TScrollBox::Area : public NativeControl, public PointerTarget {
public:
    Area() {
        element = dunrel_dom_create("div", "dunrel-scrollbox", 0);
        content = dunrel_dom_create("div", "dunrel-content", element);
        w = kScrollBoxSize.width;
        h = kScrollBoxSize.height;
        barHost_ = dunrel_dom_create("div", "dunrel-scrollbar dunrel-vbar", element);  // over the content
        bar_ = std::make_unique<web::BarWidget>(barHost_, true);
        pointer = this;
        bar_->Moved = [this](int top) { ScrollTo(top); };
    }

    int Border() const { return border ? web::EdgeWidth() : 0; }

    // The furthest the content can scroll, from the lowest edge of the visible children. With a
    // height of 200, a border of 1 and a lowest edge at 500, it is 500 - 198 = 302; content that
    // fits gives 0.
    int MaxTop() const {
        int bottom = 0;
        for (TControl* child : control->Controls()) {
            const NativeControl& c = web::Of(*child);
            if (c.visible) bottom = std::max(bottom, c.y + c.h);
        }
        return std::max(0, bottom - (h - 2 * Border()));
    }

    int Top() const { return top_; }

    // Always a whole number of lines from the top, inside the content.
    void ScrollTo(int wanted) {
        top_ = LineTop(wanted, MaxTop(), lineStep);
        Layout();
    }

    void Layout() {
        const int b = Border(), maxTop = MaxTop();
        // Content that has shrunk must not leave the box scrolled past its end: a top of 130
        // becomes 100 when the maximum falls to 100. This alone does not round to a line.
        top_ = std::min(top_, maxTop);
        const bool barShown = maxTop > 0;
        const int barWidth = barShown ? std::max(Scaled(kBarWidth, DisplayScale()), 1) : 0;
        contentX = b;
        // The form's Origin adds this offset, so pointer positions inside children follow the
        // scrolling. A border of 1 and a top of 26 give -25.
        contentY = b - top_;
        dunrel_dom_css(content, "left", web::Css(contentX).c_str());
        dunrel_dom_css(content, "top", web::Css(contentY).c_str());
        dunrel_dom_css(content, "width", web::Css(std::max(w - 2 * b, 0)).c_str());
        dunrel_dom_css(barHost_, "display", barShown ? "" : "none");
        barX_ = w - b - barWidth;
        dunrel_dom_css(barHost_, "left", web::Css(barX_).c_str());
        dunrel_dom_css(barHost_, "top", web::Css(b).c_str());
        dunrel_dom_css(barHost_, "width", web::Css(barWidth).c_str());
        dunrel_dom_css(barHost_, "height", web::Css(std::max(h - 2 * b, 0)).c_str());
        dunrel_dom_css(element, "box-shadow", b ? ("inset 0 0 0 " + web::Css(b) + " #696969").c_str() : "");
        bar_->Resize(barWidth, std::max(h - 2 * b, 0));
        // A page step is the visible height, kept at 1 or more for a box with no room inside.
        bar_->Set(top_, 0, maxTop, lineStep, std::max(h - 2 * b, 1));
    }

    void Placed() override { Layout(); }
    void ChildPlaced() override { Layout(); }

    bool Press(int x, int y) override {
        // Remembered until the release, so a drag that leaves the bar still moves it.
        pressedBar_ = MaxTop() > 0 && x >= barX_;
        if (pressedBar_) bar_->Press(x - barX_, y - Border());
        return true;
    }
    void Drag(int x, int y) override {
        if (pressedBar_) bar_->Drag(x - barX_, y - Border());
    }
    void Release() override {
        if (pressedBar_) bar_->Release();
        pressedBar_ = false;
    }
    bool Wheel(int notches) override {
        // The box takes the wheel even at its end, so the form's search outwards stops here and no
        // enclosing box scrolls.
        ScrollTo(WheelTop(top_, notches, MaxTop(), lineStep));
        return true;
    }

    bool border = false;
    int designLineStep = 13;
    int lineStep = 13;  // in the device's pixels

private:
    int barHost_ = 0;
    std::unique_ptr<web::BarWidget> bar_;
    int top_ = 0;  // how far the content is scrolled up
    int barX_ = 0;
    bool pressedBar_ = false;
};

TScrollBox::TScrollBox(TControl* parent) : TControl(parent, std::make_unique<Area>()) {
    SetLineStep(13);
    StyleChanged();
}

// Only stores the steps; the content stays where it is until ScrollTo or Layout runs.
void TScrollBox::UseLineStep(int design, int device) {
    Area& area = static_cast<Area&>(Native());
    area.designLineStep = design;
    area.lineStep = device;
}

// Sends the current top through ScrollTo again, to fit the line step now in force.
void TScrollBox::KeepOnLine() {
    Area& area = static_cast<Area&>(Native());
    area.ScrollTo(area.Top());
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
    static_cast<Area&>(Native()).border = style == TBorderStyle::Single;
    // The border takes room from the visible height, so the scroll range and the bar change with
    // it.
    static_cast<Area&>(Native()).Layout();
}

// The program's boxes are as wide as their content, so their horizontal
// bar never shows and has nothing to paint.
void TScrollBox::SetHorzScrollBarColor(TColor) {}

// Zero, as Layout has already moved the content element inside the border.
int TScrollBox::ClientOriginX() const { return 0; }
int TScrollBox::ClientOriginY() const { return 0; }

void TScrollBox::ClientRect(int& x, int& y, int& w, int& h) const {
    // The border is in device pixels, but Width and Height are in design pixels here.
    const int b = Unscaled(static_cast<Area&>(Native()).Border(), DisplayScale());
    x = 0;
    y = 0;
    w = Width() - 2 * b;
    h = Height() - 2 * b;
}

double TScrollBox::ChildScaleY() const {
    const Area& area = static_cast<Area&>(Native());
    // A design step of 13 shown as 20 device pixels gives about 1.538 in place of the display's
    // own scale.
    return double(area.lineStep) / area.designLineStep;
}

}  // namespace forms
