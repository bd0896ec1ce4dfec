// SPDX-License-Identifier: MIT
#include "Timer.h"

#include "Control.h"
#include "Win32Glue.h"

namespace forms {

namespace {
UINT_PTR IdOf(void* timer) { return reinterpret_cast<UINT_PTR>(timer); }
}  // namespace

// The timers tick on the message window, each under its own address; a
// killed timer's tick never comes, as the loop makes WM_TIMER when it looks.
TTimer::TTimer(TControl* owner) {
    owner->Own(this);
    SetEnabled(true);
}

TTimer::~TTimer() { KillTimer(win32::MessageWindow(), IdOf(this)); }

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    KillTimer(win32::MessageWindow(), IdOf(this));
    // Armed from the loop, so that an Interval set right after this call
    // still counts for the first tick.
    if (enabled_)
        SetTimer(win32::MessageWindow(), IdOf(this), USER_TIMER_MINIMUM,
                 [](HWND, UINT, UINT_PTR id, DWORD) { Start(reinterpret_cast<void*>(id)); });
}

void TTimer::Start(void* self) {
    auto* timer = static_cast<TTimer*>(self);
    KillTimer(win32::MessageWindow(), IdOf(timer));
    if (timer->Interval > 0)
        SetTimer(win32::MessageWindow(), IdOf(timer), UINT(timer->Interval),
                 [](HWND, UINT, UINT_PTR id, DWORD) { Tick(reinterpret_cast<void*>(id)); });
}

void TTimer::Tick(void* self) {
    auto* timer = static_cast<TTimer*>(self);
    Start(timer);  // at the Interval it has now
    if (timer->OnTimer) timer->OnTimer(timer);
}

}  // namespace forms
