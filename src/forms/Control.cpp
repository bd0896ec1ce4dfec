// SPDX-License-Identifier: MIT
// The toolkit-free part of TControl: its bounds in design pixels over the
// half's native ones, the property setters over SetBounds and StyleChanged,
// and the alignment pass.
#include "Control.h"

#include "Align.h"
#include "Scale.h"

namespace forms {

void TControl::Own(TObject* component) { components_.emplace_back(component); }

double TControl::ScaleX() const { return parent_ ? parent_->ChildScaleX() : DisplayScale(); }
double TControl::ScaleY() const { return parent_ ? parent_->ChildScaleY() : DisplayScale(); }

// The sizes are the scaled far edge less the scaled near one, so that
// neighbours that meet in design pixels meet on the device too.
int TControl::Left() const {
    int x, y, w, h;
    NativeBounds(x, y, w, h);
    return Unscaled(x, ScaleX());
}

int TControl::Top() const {
    int x, y, w, h;
    NativeBounds(x, y, w, h);
    return Unscaled(y, ScaleY());
}

int TControl::Width() const {
    int x, y, w, h;
    NativeBounds(x, y, w, h);
    return Unscaled(x + w, ScaleX()) - Unscaled(x, ScaleX());
}

int TControl::Height() const {
    int x, y, w, h;
    NativeBounds(x, y, w, h);
    return Unscaled(y + h, ScaleY()) - Unscaled(y, ScaleY());
}

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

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

double TControl::ChildScaleX() const { return DisplayScale(); }
double TControl::ChildScaleY() const { return DisplayScale(); }

void TControl::Realign() {
    TRect client;
    ClientRect(client.Left, client.Top, client.Width, client.Height);
    TAligner aligner(client);
    auto place = [](TControl* child, const TRect& r) { child->SetBounds(r.Left, r.Top, r.Width, r.Height); };
    for (TControl* child : children_)
        if (child->align_ == TAlign::Top) place(child, aligner.Top(child->Height()));
    for (TControl* child : children_)
        if (child->align_ == TAlign::Client) place(child, aligner.Client());
}

void TControl::SetColor(TColor color) {
    color_ = color;
    StyleChanged();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    StyleChanged();
}

}  // namespace forms
