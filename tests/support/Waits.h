// SPDX-License-Identifier: MIT
// Waits in the tests: each has a deadline and, when it passes, fails with
// what did not happen, so a regression fails in seconds instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Thread.h"

inline constexpr std::chrono::seconds kWaitLimit{10};

// Runs `step` until `done` holds; false, with a failure naming `what`, once
// the deadline has passed.
template <class Done, class Step>
bool WaitUntil(Done done, const char* what, Step step) {
    const auto end = std::chrono::steady_clock::now() + kWaitLimit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "waited " << kWaitLimit.count() << " s for " << what;
            return false;
        }
        step();
    }
    return true;
}

// Waits for another thread, doing nothing meanwhile.
template <class Done>
bool SpinUntil(Done done, const char* what) {
    return WaitUntil(done, what, [] { std::this_thread::yield(); });
}

// Runs the calls that other threads hand to the main thread meanwhile.
template <class Done>
bool PumpUntil(Done done, const char* what) {
    return WaitUntil(done, what, [] {
        forms::TThread::CheckSynchronize();
        std::this_thread::yield();
    });
}
