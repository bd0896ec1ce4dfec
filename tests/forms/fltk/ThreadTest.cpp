// SPDX-License-Identifier: MIT
// TThread's hand-overs in the program's own loop: FLTK's, woken by Fl::awake.
#include <FL/Fl.H>
#include <gtest/gtest.h>

#include "../CallingThread.h"
#include "Waits.h"

namespace {

// The real path of the program: the main thread waits in the event loop and
// each hand-over wakes it.
TEST(TThread, HandOversWakeTheEventLoop) {
    Fl::lock();
    Log log;
    auto* t = new CallingThread(log, 20);
    t->Resume();
    // Without the wake-up every Fl::wait would run out its full second, and
    // twenty hand-overs would take twenty.
    WaitUntil([&] { return log.closed; }, "the closing call", [] { Fl::wait(1.0); });
    t->Free();
    EXPECT_EQ(log.ran.size(), 20u);
    Fl::unlock();
}

}  // namespace
