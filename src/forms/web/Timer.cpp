// SPDX-License-Identifier: MIT
#include "Timer.h"

#include <emscripten/eventloop.h>

#include <unordered_map>

#include "Control.h"

namespace forms {

namespace {

// The browser's pending timeout of each enabled timer.
std::unordered_map<const TTimer*, long>& Pending() {
    static auto* pending = new std::unordered_map<const TTimer*, long>;
    return *pending;
}

void Cancel(const TTimer* timer) {
    auto found = Pending().find(timer);
    if (found == Pending().end()) return;
    emscripten_clear_timeout(found->second);
    Pending().erase(found);
}

void Arm(TTimer* timer, double ms, void (*callback)(void*)) {
    Pending()[timer] = emscripten_set_timeout(callback, ms, timer);
}

}  // namespace

TTimer::TTimer(TControl* owner) {
    owner->Own(this);
    SetEnabled(true);
}

TTimer::~TTimer() { Cancel(this); }

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Cancel(this);
    // Armed from the loop, so that an Interval set right after this call
    // still counts for the first tick.
    if (enabled_) Arm(this, 0, Start);
}

void TTimer::Start(void* self) {
    auto* timer = static_cast<TTimer*>(self);
    Pending().erase(timer);
    if (timer->Interval > 0) Arm(timer, timer->Interval, Tick);
}

void TTimer::Tick(void* self) {
    auto* timer = static_cast<TTimer*>(self);
    Pending().erase(timer);
    if (timer->Interval > 0) Arm(timer, timer->Interval, Tick);
    if (timer->OnTimer) timer->OnTimer(timer);
}

}  // namespace forms
