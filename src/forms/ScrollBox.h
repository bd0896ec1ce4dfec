// SPDX-License-Identifier: MIT
// TScrollBox: a container that scrolls over its children when they reach
// past its client area, by its scroll bars and by the mouse wheel.
#pragma once

#include "Control.h"

namespace forms {

class TScrollBox : public TControl {
public:
    explicit TScrollBox(TControl* parent);

    // The height of one line of the content, 13 by default: a notch of the
    // wheel scrolls three, and the box stops only at whole lines. The
    // content's rows follow the line's height in the device's pixels.
    void SetLineStep(int pixels);

    // Single is a 1-pixel line; None is the default.
    enum class TBorderStyle : std::uint8_t { None, Single };
    void SetBorderStyle(TBorderStyle style);
    void SetHorzScrollBarColor(TColor color);

protected:
    int ClientOriginX() const override;
    int ClientOriginY() const override;
    void ClientRect(int& x, int& y, int& w, int& h) const override;
    double ChildScaleY() const override;

private:
    class Area;
    // The half's steps: a line of `design` pixels is `device` pixels high.
    void UseLineStep(int design, int device);
    // Back onto a whole line inside the content, after the content changed.
    void KeepOnLine();
};

}  // namespace forms
