// SPDX-License-Identifier: MIT
// The toolkit-free part of TScrollBar: its range rules and OnChange.
#include "ScrollBar.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

void TScrollBar::SetParams(int position, int min, int max) {
    if (max < min) throw std::out_of_range("Scroll bar property out of range");
    min_ = min;
    max_ = max;
    // Needed here because Moved returns early when the position stays the same, and the widget
    // would keep the old range.
    UpdateNative();
    // Clamped to the new range: at position 80, a Max of 50 moves it to 50 and fires OnChange.
    Moved(position);
}

void TScrollBar::SetMin(int min) { SetParams(position_, min, max_); }
void TScrollBar::SetMax(int max) { SetParams(position_, min_, max); }
void TScrollBar::SetPosition(int position) { SetParams(position, min_, max_); }

void TScrollBar::Moved(int position) {
    position = std::clamp(position, min_, max_);
    if (position == position_) return;
    position_ = position;
    UpdateNative();
    if (OnChange) OnChange(this);
}

}  // namespace forms
