// SPDX-License-Identifier: MIT
#include "TestMainLoop.h"

#include <condition_variable>
#include <mutex>

#include "MainLoop.h"

namespace {
std::mutex mutex;
std::condition_variable woken;
int pending = 0;
}  // namespace

void forms::WakeMainLoop() {
    std::lock_guard lock(mutex);
    ++pending;
    woken.notify_all();
}

bool WaitForWakeUp(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    if (!woken.wait_for(lock, limit, [] { return pending > 0; })) return false;
    --pending;
    return true;
}
