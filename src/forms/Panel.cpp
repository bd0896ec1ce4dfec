// SPDX-License-Identifier: MIT
// The toolkit-free part of TPanel: its client area inside bevel and border.
#include "Panel.h"

namespace forms {

void TPanel::SetBorderWidth(int width) {
    borderWidth_ = width;
    Realign();
}

void TPanel::ClientRect(int& x, int& y, int& w, int& h) const {
    int inset = kBevel + borderWidth_;
    x = inset;
    y = inset;
    w = Width() - 2 * inset;
    h = Height() - 2 * inset;
}

}  // namespace forms
