// SPDX-License-Identifier: MIT
#include "Timer.h"

#include <FL/Fl.H>

#include "Control.h"

namespace forms {

TTimer::TTimer(TControl* owner) {
    owner->Own(this);
    SetEnabled(true);
}

TTimer::~TTimer() {
    Fl::remove_timeout(Start, this);
    Fl::remove_timeout(Tick, this);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Fl::remove_timeout(Start, this);
    Fl::remove_timeout(Tick, this);
    // Armed from the loop, so that an Interval set right after this call
    // still counts for the first tick.
    if (enabled_) Fl::add_timeout(0.0, Start, this);
}

void TTimer::Start(void* self) {
    auto* timer = static_cast<TTimer*>(self);
    if (timer->Interval > 0) Fl::add_timeout(timer->Interval / 1000.0, Tick, timer);
}

void TTimer::Tick(void* self) {
    auto* timer = static_cast<TTimer*>(self);
    if (timer->Interval > 0) Fl::repeat_timeout(timer->Interval / 1000.0, Tick, timer);
    if (timer->OnTimer) timer->OnTimer(timer);
}

}  // namespace forms
