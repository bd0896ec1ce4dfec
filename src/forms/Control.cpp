// SPDX-License-Identifier: MIT
// The toolkit-free part of TControl: the property setters over SetBounds and
// StyleChanged, and the alignment pass.
#include "Control.h"

#include "Align.h"
#include "Scale.h"

namespace forms {

void TControl::Own(TObject* component) { components_.emplace_back(component); }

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
