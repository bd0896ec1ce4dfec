// SPDX-License-Identifier: MIT
// The millisecond tick counter and sleep, with a seam for scripted clocks.
#include <time.h>

#include <atomic>
#include <cerrno>

#include "OsServices.h"

namespace os {

namespace {

std::atomic<TickSource> scriptedTicks{nullptr};
std::atomic<SleepSink> scriptedSleep{nullptr};

DWORD MonotonicTicks() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Truncation to 32 bits is the wrap callers expect.
    return static_cast<DWORD>(static_cast<unsigned long long>(now.tv_sec) * 1000u +
                              static_cast<unsigned long long>(now.tv_nsec) / 1000000u);
}

}  // namespace

DWORD GetTickCount() {
    TickSource ticks = scriptedTicks.load();
    return ticks ? ticks() : MonotonicTicks();
}

void Sleep(DWORD milliseconds) {
    if (SleepSink sink = scriptedSleep.load()) {
        sink(milliseconds);
        return;
    }
    timespec left{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) == -1 && errno == EINTR) {}
}

void SetClockForTesting(TickSource ticks, SleepSink sleep) {
    scriptedTicks.store(ticks);
    scriptedSleep.store(sleep);
}

}  // namespace os
