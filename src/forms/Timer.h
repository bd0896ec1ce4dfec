// SPDX-License-Identifier: MIT
// TTimer: fires OnTimer on the main thread every Interval milliseconds
// while enabled. Starts enabled; the first tick comes one Interval after
// the message loop first runs, so Interval may be set after construction.
#pragma once

#include "Classes.h"

namespace forms {

class TControl;

class TTimer : public TObject {
public:
    // The owner deletes the timer with itself.
    explicit TTimer(TControl* owner);
    ~TTimer() override;

    int Interval = 1000;
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    TNotifyEvent OnTimer;

private:
    static void Start(void* self);
    static void Tick(void* self);
    bool enabled_ = false;
};

}  // namespace forms
