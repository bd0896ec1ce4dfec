// SPDX-License-Identifier: MIT
// TThread and its synchronous calls, without a toolkit: the test's own loop
// stands where the program's message loop would be.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "CallingThread.h"
#include "TestMainLoop.h"
#include "Waits.h"

namespace {

TEST(TThread, NeverResumedEndsWithoutRunningItsBody) {
    Log log;
    auto* t = new CallingThread(log, 3);
    t->Free();
    EXPECT_FALSE(log.bodyStarted);
    EXPECT_TRUE(log.ran.empty());
    EXPECT_FALSE(log.closed);
}

TEST(TThread, CallsRunOnTheMainThreadInOrderAndTheCallerWaitsForEach) {
    Log log;
    auto* t = new CallingThread(log, 50);
    t->Resume();
    t->Resume();  // only the first resume starts the body
    PumpUntil([&] { return log.closed; }, "the closing call");
    t->Free();
    ASSERT_EQ(log.ran.size(), 50u);
    ASSERT_EQ(log.seenAfterReturn.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(log.ran[i], i);
        EXPECT_TRUE(log.ranOnMain[i]);
        EXPECT_EQ(log.seenAfterReturn[i], i) << "the caller went on before its call had run";
    }
}

TEST(TThread, AnExceptionOfTheCallIsRethrownInTheCaller) {
    Log log;
    auto* t = new CallingThread(log, 3, /*throwAt=*/1);
    t->Resume();
    PumpUntil([&] { return log.closed; }, "the closing call");  // the main thread is not disturbed by it
    t->Free();
    EXPECT_EQ(log.caught, "step 1");
    EXPECT_EQ(log.ran, (std::vector<int>{0, 1, 2}));
}

TEST(TThread, FreeRunsTheQueuedCallsUntilTheBodyHasEnded) {
    Log log;
    auto* t = new CallingThread(log, 0);  // calls until terminated
    t->Resume();
    PumpUntil([&] { return !log.ran.empty(); }, "the first call");
    // The body is handing over its second call, past the terminate test.
    SpinUntil([&] { return log.queued >= 2; }, "the body to hand over its second call");
    t->Free();
    EXPECT_EQ(log.ran, (std::vector<int>{0, 1}));
    EXPECT_TRUE(log.closed);
}

TEST(TThread, FreeWithoutPumpingStopsAndDrains) {
    Log log;
    auto* t = new CallingThread(log, 0);
    t->Resume();
    t->Free();  // whether or not the body got to a call, its closing call runs
    EXPECT_TRUE(log.closed);
    EXPECT_EQ(log.ran.size(), log.seenAfterReturn.size());
}

// Escaping the thread's function, it would end the process.
TEST(TThread, AnExceptionLeavingTheBodyEndsItSilently) {
    struct Throwing : forms::TThread {
        std::atomic<bool>& threw;
        explicit Throwing(std::atomic<bool>& t) : threw(t) {}
        void Execute() override {
            threw = true;
            throw std::runtime_error("ends the body");
        }
    };
    std::atomic<bool> threw{false};
    auto* t = new Throwing(threw);
    t->Resume();
    t->Free();
    EXPECT_TRUE(threw) << "the body never ran";
}

TEST(TThread, OnTheMainThreadSynchronizeRunsAtOnce) {
    struct Direct : forms::TThread {
        int ran = 0;
        void Execute() override {}
        void Step() { ++ran; }
        void CallNow() { Synchronize(forms::TThreadMethod::Bind<&Direct::Step>(this)); }
    };
    auto* t = new Direct;
    t->CallNow();
    EXPECT_EQ(t->ran, 1);
    t->Free();
}

// Each hand-over wakes a main thread that sleeps until woken, as a message
// loop does; one that sleeps through a call would leave the body waiting.
TEST(TThread, HandOversWakeTheMainLoop) {
    while (WaitForWakeUp(std::chrono::milliseconds(0))) {}  // those of the tests before
    Log log;
    auto* t = new CallingThread(log, 20);
    t->Resume();
    auto loop = [] {
        if (WaitForWakeUp()) forms::TThread::CheckSynchronize();
    };
    WaitUntil([&] { return log.closed; }, "the closing call", loop);
    t->Free();
    EXPECT_EQ(log.ran.size(), 20u);
}

// A wake-up the loop never got must not count as on its way: the body would
// wait for a call that no loop is woken to run.
TEST(TThread, AWakeUpThatFailsIsTriedAgain) {
    for (int lost : {1, 3}) {
        SCOPED_TRACE(lost);
        while (WaitForWakeUp(std::chrono::milliseconds(0))) {}
        LoseWakeUps(lost);
        Log log;
        auto* t = new CallingThread(log, 5);
        t->Resume();
        bool wokenEachTime = true;
        WaitUntil([&] { return log.closed || !wokenEachTime; }, "the closing call",
                  [&] {
                      wokenEachTime = WaitForWakeUp(std::chrono::milliseconds(2000));
                      if (wokenEachTime) forms::TThread::CheckSynchronize();
                  });
        EXPECT_TRUE(wokenEachTime) << "the loop was not woken again after a failed wake-up";
        t->Free();
        EXPECT_EQ(log.ran.size(), 5u);
    }
}

}  // namespace
