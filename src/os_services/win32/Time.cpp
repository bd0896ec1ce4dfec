// SPDX-License-Identifier: MIT
// The millisecond tick counter and sleep, with a seam for scripted clocks.
#include <atomic>

#include "Win32.h"

namespace os {

namespace {

std::atomic<TickSource> scriptedTicks{nullptr};
std::atomic<SleepSink> scriptedSleep{nullptr};

}  // namespace

DWORD GetTickCount() {
    TickSource ticks = scriptedTicks.load();
    return ticks ? ticks() : ::GetTickCount();
}

void Sleep(DWORD milliseconds) {
    if (SleepSink sink = scriptedSleep.load()) {
        sink(milliseconds);
        return;
    }
    ::Sleep(milliseconds);
}

void SetClockForTesting(TickSource ticks, SleepSink sleep) {
    scriptedTicks.store(ticks);
    scriptedSleep.store(sleep);
}

}  // namespace os
