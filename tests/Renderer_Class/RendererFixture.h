// A test window for the renderer tests, one for the whole test program: every
// renderer made here draws into it.
#pragma once

#include <gtest/gtest.h>

#include <thread>

#include "Renderer_Class.h"
#include "TestWindow.h"

inline TestWindow& SharedWindow() {
    static TestWindow window(320, 240);
    return window;
}

// Runs the calls the render thread hands over until `done` holds. A poll,
// not a timed wait.
template <class Pred>
void PumpUntil(Pred done) {
    while (!done()) {
        forms::TThread::CheckSynchronize();
        std::this_thread::yield();
    }
}
