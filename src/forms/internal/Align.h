// SPDX-License-Identifier: MIT
// The arithmetic of aligned controls in a parent's client area: Top ones
// stack downwards from its top across its width, each at its own height;
// Client ones fill what the Top ones leave.
#pragma once

namespace forms {

struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TAligner {
public:
    explicit TAligner(const TRect& client) : rest_(client) {}

    // The next Top control's bounds; what is left starts below it.
    TRect Top(int height);
    // A Client control's bounds: what is left, never less than nothing.
    TRect Client() const;

private:
    TRect rest_;
};

}  // namespace forms
