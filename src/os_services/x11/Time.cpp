// SPDX-License-Identifier: MIT
// Milliseconds of the monotonic clock, and a sleep that outlasts signals.
#include <time.h>

#include <cerrno>

#include "SystemClock.h"

namespace os {

DWORD SystemTicks() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Truncation to 32 bits is the wrap callers expect.
    return static_cast<DWORD>(static_cast<unsigned long long>(now.tv_sec) * 1000u +
                              static_cast<unsigned long long>(now.tv_nsec) / 1000000u);
}

void SystemSleep(DWORD milliseconds) {
    timespec left{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) == -1 && errno == EINTR) {}
}

}  // namespace os
