// SPDX-License-Identifier: MIT
#include "TestMainLoop.h"

#include <condition_variable>
#include <mutex>

#include "MainLoop.h"

namespace {
std::mutex mutex;
std::condition_variable woken;
// Counted under the mutex, so a wake-up that comes before the wait begins still satisfies it.
int pending = 0;
int toLose = 0;
}  // namespace

bool forms::WakeMainLoop() {
    std::lock_guard lock(mutex);
    // A lost wake-up reports failure and leaves pending alone, so no waiter is released.
    if (toLose > 0) {
        --toLose;
        return false;
    }
    ++pending;
    woken.notify_all();
    return true;
}

void LoseWakeUps(int count) {
    std::lock_guard lock(mutex);
    toLose = count;
}

bool WaitForWakeUp(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    if (!woken.wait_for(lock, limit, [] { return pending > 0; })) return false;
    // Each successful wait uses up one wake-up.
    --pending;
    return true;
}
