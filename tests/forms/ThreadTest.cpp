#include "Thread.h"
#include "Waits.h"

#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// What a test thread leaves behind; it outlives the thread object, which
// Free deletes.
struct Log {
    std::vector<int> ran;              // written by calls on the main thread
    std::vector<bool> ranOnMain;       // likewise
    std::vector<int> seenAfterReturn;  // written by the body; read after Free
    bool closed = false;               // the closing call ran
    std::string caught;                // what the body caught from a call
    std::atomic<bool> bodyStarted{false};
    std::atomic<int> queued{0};  // calls the body has begun to hand over
};

// Hands numbered calls to the main thread (a fixed number, or until
// terminated when `calls` is 0), then one closing call.
class CallingThread : public forms::TThread {
public:
    CallingThread(Log& log, int calls, int throwAt = -1) : log_(log), calls_(calls), throwAt_(throwAt) {}

protected:
    void Execute() override {
        log_.bodyStarted = true;
        for (int i = 0; calls_ == 0 ? !Terminated() : i < calls_; ++i) {
            current_ = i;
            log_.queued = i + 1;
            try {
                Synchronize(forms::TThreadMethod::Bind<&CallingThread::Step>(this));
            } catch (const std::runtime_error& e) {
                log_.caught = e.what();
            }
            log_.seenAfterReturn.push_back(last_);
        }
        Synchronize(forms::TThreadMethod::Bind<&CallingThread::Close>(this));
    }

private:
    void Step() {
        log_.ran.push_back(current_);
        log_.ranOnMain.push_back(std::this_thread::get_id() == mainThread);
        last_ = current_;
        if (current_ == throwAt_) throw std::runtime_error("step " + std::to_string(current_));
    }
    void Close() { log_.closed = true; }

    Log& log_;
    int calls_;
    int throwAt_;
    int current_ = -1;
    int last_ = -1;

public:
    static inline std::thread::id mainThread = std::this_thread::get_id();
};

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
