// SPDX-License-Identifier: MIT
// The millisecond tick counter and sleep, with a seam for scripted clocks.
#include <atomic>

#include "SystemClock.h"

namespace os {

namespace {

std::atomic<TickSource> scriptedTicks{nullptr};
std::atomic<SleepSink> scriptedSleep{nullptr};

}  // namespace

DWORD GetTickCount() {
    TickSource ticks = scriptedTicks.load();
    return ticks ? ticks() : SystemTicks();
}

void Sleep(DWORD milliseconds) {
    if (SleepSink sink = scriptedSleep.load()) {
        sink(milliseconds);
        return;
    }
    SystemSleep(milliseconds);
}

void SetClockForTesting(TickSource ticks, SleepSink sleep) {
    scriptedTicks.store(ticks);
    scriptedSleep.store(sleep);
}

}  // namespace os
