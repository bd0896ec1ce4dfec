// TScrollBox: a container that scrolls over its children when they reach
// past its client area, by its scroll bars and by the mouse wheel.
#pragma once

#include "Control.h"

namespace forms {

class TScrollBox : public TControl {
public:
    explicit TScrollBox(TControl* parent);

    // The content's top at the client area's top, clamped to the content.
    void ScrollTo(int y);
    int ScrollY() const;

    // Single is a 1-pixel line; None is the default.
    enum class TBorderStyle : std::uint8_t { None, Single };
    void SetBorderStyle(TBorderStyle style);
    void SetHorzScrollBarColor(TColor color);

protected:
    Fl_Group* ClientGroup() const override;
    int ClientOriginX() const override;
    int ClientOriginY() const override;
    void ClientRect(int& x, int& y, int& w, int& h) const override;

private:
    class Area;
};

}  // namespace forms
