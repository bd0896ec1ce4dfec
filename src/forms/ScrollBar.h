// SPDX-License-Identifier: MIT
// TScrollBar: a horizontal scroll bar over an integer range. OnChange fires
// on every change of Position, by arrow, track click, thumb drag or
// SetPosition, with the scroll bar as Sender.
#pragma once

#include "Control.h"

namespace forms {

class TScrollBar : public TControl {
public:
    explicit TScrollBar(TControl* parent);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // Position is kept inside Min..Max; a Max below Min throws
    // std::out_of_range and changes nothing.
    void SetMin(int min);
    void SetMax(int max);
    void SetPosition(int position);

    int SmallChange = 1;  // per arrow click
    int LargeChange = 1;  // per track click
    bool TabStop = true;  // whether the Tab key gives it the focus
    // The three-dimensional look; changes only the drawing.
    void SetCtl3D(bool on);

    TNotifyEvent OnChange;

private:
    class Bar;
    friend class Bar;
    void Moved(int position);  // from the widget, kept inside the range
    void SetParams(int position, int min, int max);
    // Shows the range and position on the widget; from the toolkit's half.
    void UpdateNative();
    int min_ = 0, max_ = 100, position_ = 0;
};

}  // namespace forms
