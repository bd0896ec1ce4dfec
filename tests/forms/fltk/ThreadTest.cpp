// SPDX-License-Identifier: MIT
// TThread's hand-overs in the program's own loop: FLTK's, woken by Fl::awake.
#include <FL/Fl.H>
#include <gtest/gtest.h>

#include "../CallingThread.h"
#include "MainLoop.h"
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

// FLTK keeps the wake-ups' handlers in a ring of fixed size and refuses one
// when it is full: that one must not count as delivered, or a caller would
// wait for a loop that never heard of it. Once the loop has run, it takes
// wake-ups again.
TEST(WakeMainLoop, ARefusedWakeUpIsNotDelivered) {
    Fl::lock();
    int delivered = 0;
    while (forms::WakeMainLoop() && delivered < 100000) ++delivered;
    EXPECT_LT(delivered, 100000) << "FLTK never refused a wake-up";
    EXPECT_GT(delivered, 0);
    for (int i = 0; i < 100 && Fl::wait(0) > 0; ++i) {}
    EXPECT_TRUE(forms::WakeMainLoop());
    Fl::wait(0);
    Fl::unlock();
}

}  // namespace
