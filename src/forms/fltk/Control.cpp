// SPDX-License-Identifier: MIT
#include "Control.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <algorithm>

#include "FltkGlue.h"
#include "Scale.h"

namespace forms {

namespace {

void Repaint(void* widget) { static_cast<Fl_Widget*>(widget)->redraw(); }

// mutter's compositor (GNOME on X11) often misses what a child window shown
// again at the top edge draws: the window holds the right pixels while the
// screen keeps the old ones, and an unmap and map of a kept window fares no
// better. A second paint once it has caught up with the new window, a
// fifth of a second later, always reaches the screen.
void RepaintOnceMore(Fl_Widget* widget) {
    if (!widget->as_window() || !widget->parent()) return;
    Fl::remove_timeout(Repaint, widget);
    Fl::add_timeout(0.2, Repaint, widget);
}

}  // namespace

TControl::TControl(TControl* parent, std::unique_ptr<NativeControl> native)
    : parent_(parent), native_(std::move(native)) {
    Fl_Widget* widget = native_->widget;
    if (widget->parent()) widget->parent()->remove(widget);
    if (parent_) {
        parent_->native_->group->add(widget);
        parent_->children_.push_back(this);
        color_ = parent_->color_;
        font_ = parent_->font_;
        widget->position(parent_->ClientOriginX() + widget->x(), parent_->ClientOriginY() + widget->y());
    }
}

TControl::~TControl() {
    components_.clear();
    // Children first: each removes its widget from our group.
    while (!children_.empty()) delete children_.back();
    if (parent_) std::erase(parent_->children_, this);
    Fl::remove_timeout(Repaint, native_->widget);
    delete native_->widget;
}

void TControl::NativeBounds(int& x, int& y, int& w, int& h) const {
    const Fl_Widget* widget = native_->widget;
    x = widget->x() - (parent_ ? parent_->ClientOriginX() : 0);
    y = widget->y() - (parent_ ? parent_->ClientOriginY() : 0);
    w = widget->w();
    h = widget->h();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    int ox = parent_ ? parent_->ClientOriginX() : 0;
    int oy = parent_ ? parent_->ClientOriginY() : 0;
    double sx = ScaleX();
    double sy = ScaleY();
    int w = ScaledLength(left, width, sx), h = ScaledLength(top, height, sy);
    bool resized = w != native_->widget->w() || h != native_->widget->h();
    native_->widget->resize(ox + Scaled(left, sx), oy + Scaled(top, sy), w, h);
    if (parent_) parent_->native_->widget->redraw();
    native_->widget->redraw();
    BoundsChanged();
    if (resized) Realign();
}

bool TControl::Visible() const { return native_->widget->visible() != 0; }

void TControl::SetVisible(bool visible) {
    if (visible == Visible()) return;
    if (visible) {
        native_->widget->show();
        RestackAfter();
        RepaintOnceMore(native_->widget);
    } else {
        Fl::remove_timeout(Repaint, native_->widget);
        native_->widget->hide();
    }
    if (parent_) parent_->native_->widget->redraw();
}

void TControl::RestackAfter() {
    // A child window shown again is a new native window, stacked above its
    // siblings. Raising the later ones again, in order, keeps every panel
    // over the same panels as before, whatever was hidden and shown.
    if (!parent_ || !native_->widget->as_window()) return;
    auto self = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    for (auto it = self + 1; it < parent_->children_.end(); ++it) {
        Fl_Window* later = (*it)->native_->widget->as_window();
        if (later && later->shown()) later->show();  // raises a shown window
    }
}

void TControl::StyleChanged() {
    native_->widget->color(fltk::Color(color_));
    native_->widget->labelfont(fltk::Face(font_));
    native_->widget->labelsize(fltk::Size(font_));
    native_->widget->labelcolor(fltk::Color(font_.Color));
    native_->widget->redraw();
}

}  // namespace forms
