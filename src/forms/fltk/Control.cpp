#include "Control.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <algorithm>

#include "FltkGlue.h"

namespace forms {

TControl::TControl(TControl* parent, Fl_Widget* widget) : parent_(parent), widget_(widget) {
    if (widget_->parent()) widget_->parent()->remove(widget_);
    if (parent_) {
        parent_->ClientGroup()->add(widget_);
        parent_->children_.push_back(this);
        color_ = parent_->color_;
        font_ = parent_->font_;
        widget_->position(parent_->ClientOriginX() + widget_->x(), parent_->ClientOriginY() + widget_->y());
    }
}

TControl::~TControl() {
    components_.clear();
    // Children first: each removes its widget from our group.
    while (!children_.empty()) delete children_.back();
    if (parent_) std::erase(parent_->children_, this);
    delete widget_;
}

void TControl::Own(TObject* component) { components_.emplace_back(component); }

int TControl::Left() const { return widget_->x() - (parent_ ? parent_->ClientOriginX() : 0); }
int TControl::Top() const { return widget_->y() - (parent_ ? parent_->ClientOriginY() : 0); }
int TControl::Width() const { return widget_->w(); }
int TControl::Height() const { return widget_->h(); }
void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void TControl::SetBounds(int left, int top, int width, int height) {
    int ox = parent_ ? parent_->ClientOriginX() : 0;
    int oy = parent_ ? parent_->ClientOriginY() : 0;
    bool resized = width != Width() || height != Height();
    widget_->resize(ox + left, oy + top, width, height);
    if (parent_) parent_->widget_->redraw();
    widget_->redraw();
    BoundsChanged();
    if (resized) Realign();
}

bool TControl::Visible() const { return widget_->visible() != 0; }

void TControl::SetVisible(bool visible) {
    if (visible == Visible()) return;
    if (visible) {
        widget_->show();
        RestackAfter();
    } else {
        widget_->hide();
    }
    if (parent_) parent_->widget_->redraw();
}

void TControl::RestackAfter() {
    // A child window shown again is a new native window, stacked above its
    // siblings. Raising the later ones again, in order, keeps every panel
    // over the same panels as before, whatever was hidden and shown.
    if (!parent_ || !widget_->as_window()) return;
    auto self = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    for (auto it = self + 1; it < parent_->children_.end(); ++it) {
        Fl_Window* later = (*it)->widget_->as_window();
        if (later && later->shown()) later->show();  // raises a shown window
    }
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_) parent_->Realign();
}

void TControl::ClientRect(int& x, int& y, int& w, int& h) const {
    x = 0;
    y = 0;
    w = Width();
    h = Height();
}

void TControl::Realign() {
    int x, y, w, h;
    ClientRect(x, y, w, h);
    for (TControl* child : children_) {
        if (child->align_ != TAlign::Top) continue;
        child->SetBounds(x, y, w, child->Height());
        y += child->Height();
        h -= child->Height();
    }
    for (TControl* child : children_)
        if (child->align_ == TAlign::Client) child->SetBounds(x, y, w, h < 0 ? 0 : h);
}

void TControl::SetColor(TColor color) {
    color_ = color;
    StyleChanged();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    StyleChanged();
}

void TControl::StyleChanged() {
    widget_->color(fltk::Color(color_));
    widget_->labelfont(fltk::Face(font_));
    widget_->labelsize(fltk::Size(font_));
    widget_->labelcolor(fltk::Color(font_.Color));
    widget_->redraw();
}

}  // namespace forms
