// SPDX-License-Identifier: MIT
#include "Control.h"

#include "Scale.h"
#include "WebGlue.h"

namespace forms {

// Ties a control to its page element and keeps the element's place, visibility and style in step
// with it. The native half stores its box in device pixels with the parent's client origin
// included: SetBounds scales the design bounds and adds the origin, and NativeBounds takes it off
// again. The constructor registers the element under the control and joins the parent's list of
// children; the destructor undoes both.
TControl::TControl(TControl* parent, std::unique_ptr<NativeControl> native)
    : parent_(parent), native_(std::move(native)) {
    native_->control = this;
    web::Register(native_->element, this);
    if (parent_) {
        dunrel_dom_append(parent_->native_->content, native_->element);
        parent_->children_.push_back(this);
        // Colour and font are only copied here; StyleChanged is what writes them to the element.
        color_ = parent_->color_;
        font_ = parent_->font_;
        native_->x += parent_->ClientOriginX();
        native_->y += parent_->ClientOriginY();
    }
    web::PlaceElement(*native_);
}

TControl::~TControl() {
    components_.clear();
    while (!children_.empty()) delete children_.back();
    // This is also what ends the parent's loop above when it deletes its children: without it,
    // back() would give the same deleted child again.
    if (parent_) std::erase(parent_->children_, this);
    web::Register(native_->element, nullptr);
}

void TControl::NativeBounds(int& x, int& y, int& w, int& h) const {
    x = native_->x - (parent_ ? parent_->ClientOriginX() : 0);
    y = native_->y - (parent_ ? parent_->ClientOriginY() : 0);
    w = native_->w;
    h = native_->h;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    int ox = parent_ ? parent_->ClientOriginX() : 0;
    int oy = parent_ ? parent_->ClientOriginY() : 0;
    double sx = ScaleX();
    double sy = ScaleY();
    // At scale 1.5, left 1 and width 1 give edges at 2 and 3, so w is 1; scaling the width alone
    // would give 2 and run into the neighbour.
    int w = ScaledLength(left, width, sx), h = ScaledLength(top, height, sy);
    // Compared before the new size is stored below. A plain move skips Realign.
    bool resized = w != native_->w || h != native_->h;
    native_->x = ox + Scaled(left, sx);
    native_->y = oy + Scaled(top, sy);
    native_->w = w;
    native_->h = h;
    web::PlaceElement(*native_);
    native_->Placed();
    if (parent_) parent_->native_->ChildPlaced();
    BoundsChanged();
    if (resized) Realign();
}

bool TControl::Visible() const { return native_->visible; }

// Hiding takes the element out of the layout; showing it again keeps its
// place among its siblings, so no restacking is needed.
void TControl::SetVisible(bool visible) {
    if (visible == native_->visible) return;
    native_->visible = visible;
    dunrel_dom_css(native_->element, "display", visible ? "" : "none");
}

void TControl::StyleChanged() {
    dunrel_dom_css(native_->element, "background-color", web::CssColor(color_).c_str());
    dunrel_dom_css(native_->element, "color", web::CssColor(font_.Color).c_str());
    dunrel_dom_css(native_->element, "font", web::CssFont(font_).c_str());
}

}  // namespace forms
