// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "OpenGL.h"
#include "RendererFixture.h"

namespace {

// A scripted clock: it stands still while a frame runs and moves on by
// `step` milliseconds at each sleep of the loop.
std::atomic<std::uint32_t> now{0};
std::atomic<std::uint32_t> step{0};
std::atomic<int> readingsSinceInit{-1};  // -1: not counting
std::atomic<bool> sleptOtherThanOne{false};

os::DWORD ScriptedTicks() {
    if (readingsSinceInit.load() >= 0) ++readingsSinceInit;
    return now.load();
}
void ScriptedSleep(os::DWORD ms) {
    if (ms != 1) sleptOtherThanOne = true;
    now += step.load();
}

bool ContextIsCurrent() { return gl::glGetString(GL_VERSION) != nullptr; }

struct FrameSeen {
    std::uint32_t frameMs, elapsedMs, frameCount;
    double fps;
};

// What a recording renderer leaves behind; it outlives the renderer, which
// Free deletes.
struct Log {
    std::vector<std::string> steps;  // main thread only
    std::vector<FrameSeen> frames;   // main thread only
    bool currentDuringInit = false;
    std::atomic<bool> initRan{false};
    std::atomic<int> framesRun{0};
};

// Replaces the GL steps by records; MakeCurrent and ReleaseCurrent stay real.
class RecordingRenderer : public CGLR {
public:
    RecordingRenderer(Log& log, int stopAfter, int throwAt = 0)
        : CGLR(SharedWindow().Handle()), log_(log), stopAfter_(stopAfter), throwAt_(throwAt) {}

    void Init() override {
        log_.steps.push_back("Init");
        log_.currentDuringInit = ContextIsCurrent();
        log_.initRan = true;
    }
    void RenderFrame() override {
        log_.steps.push_back("RenderFrame");
        log_.frames.push_back({FrameMs, ElapsedMs, FrameCount, FPS.load()});
        const int n = ++log_.framesRun;
        if (n == throwAt_) throw std::runtime_error("frame failed");
        if (n == stopAfter_) Terminate();
    }

private:
    Log& log_;
    int stopAfter_;
    int throwAt_;
};

class FrameLoop : public testing::Test {
protected:
    void SetUp() override {
        SharedWindow();
        now = 0;
        step = 0;
        readingsSinceInit = -1;
        sleptOtherThanOne = false;
        os::SetClockForTesting(ScriptedTicks, ScriptedSleep);
    }
    void TearDown() override {
        os::SetClockForTesting(nullptr, nullptr);
        os::wglMakeCurrent(nullptr, nullptr);
    }
};

TEST_F(FrameLoop, TerminateAlreadySetRunsInitAndReleaseButNoFrame) {
    Log log;
    auto* r = new RecordingRenderer(log, 0);
    r->Terminate();
    r->Resume();
    r->Free();
    EXPECT_EQ(log.steps, (std::vector<std::string>{"Init"}));
    EXPECT_TRUE(log.currentDuringInit) << "MakeCurrent did not run before Init";
    EXPECT_FALSE(ContextIsCurrent()) << "ReleaseCurrent did not run";
}

struct TimingCase {
    const char* name;
    std::uint32_t start, step;
    std::vector<FrameSeen> frames;  // as each frame sees them
};

const TimingCase kTimingCases[] = {
    // FPS is measured once more than 1000 ms have passed: 5 frames in 1250 ms.
    {"QuarterSecondFrames",
     5000,
     250,
     {{0, 0, 0, 0},
      {250, 250, 1, 0},
      {250, 500, 2, 0},
      {250, 750, 3, 0},
      {250, 1000, 4, 0},
      {250, 1250, 5, 4.0}}},
    // Exactly 1000 ms is not enough; 2000 ms is: 2 frames.
    {"ExactlyOneSecondDoesNotCount", 0, 1000, {{0, 0, 0, 0}, {1000, 1000, 1, 0}, {1000, 2000, 2, 1.0}}},
    {"OneFrameEveryTwoSeconds", 0, 2000, {{0, 0, 0, 0}, {2000, 2000, 1, 0.5}, {2000, 4000, 2, 0.5}}},
    // The counter wraps between the first and the second frame.
    {"TickCounterWraps",
     0xFFFFFF9Cu,
     600,
     {{0, 0, 0, 0}, {600, 600, 1, 0}, {600, 1200, 2, 2.0 / 1200 * 1000}}},
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class FrameTiming : public FrameLoop, public testing::WithParamInterface<TimingCase> {};

TEST_P(FrameTiming, FramesSeeTheirTimes) {
    const TimingCase& c = GetParam();
    now = c.start;
    step = c.step;
    Log log;
    auto* r = new RecordingRenderer(log, static_cast<int>(c.frames.size()));
    r->Resume();
    PumpUntil([&] { return log.framesRun == static_cast<int>(c.frames.size()); }, "the scripted frames");
    r->Free();
    ASSERT_EQ(log.frames.size(), c.frames.size());
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(log.frames[i].frameMs, c.frames[i].frameMs);
        EXPECT_EQ(log.frames[i].elapsedMs, c.frames[i].elapsedMs);
        EXPECT_EQ(log.frames[i].frameCount, c.frames[i].frameCount);
        EXPECT_DOUBLE_EQ(log.frames[i].fps, c.frames[i].fps);
    }
    EXPECT_FALSE(sleptOtherThanOne);
    EXPECT_FALSE(ContextIsCurrent());
}

INSTANTIATE_TEST_SUITE_P(Clock, FrameTiming, testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLoop, FreeWhileAFrameIsQueuedRunsItAndTheRelease) {
    step = 10;
    Log log;
    auto* r = new RecordingRenderer(log, 0);
    // The loop reads no tick before Init, so counting from the start counts
    // from Init. Reading 1 is StartTick; reading 2 comes after the loop's
    // first terminate test, so the first frame is on its way.
    readingsSinceInit = 0;
    r->Resume();
    PumpUntil([&] { return log.initRan.load(); }, "Init");
    SpinUntil([&] { return readingsSinceInit >= 2; }, "the loop to start its first frame");
    r->Free();
    EXPECT_EQ(log.steps, (std::vector<std::string>{"Init", "RenderFrame"}));
    EXPECT_FALSE(ContextIsCurrent()) << "ReleaseCurrent did not run";
}

TEST_F(FrameLoop, AnExceptionInAStepEndsTheLoopWithoutRelease) {
    step = 10;
    Log log;
    auto* r = new RecordingRenderer(log, 0, /*throwAt=*/2);
    r->Resume();
    PumpUntil([&] { return log.framesRun == 2; }, "two frames");
    r->Free();
    EXPECT_EQ(log.steps, (std::vector<std::string>{"Init", "RenderFrame", "RenderFrame"}));
    EXPECT_TRUE(ContextIsCurrent()) << "ReleaseCurrent ran after the failed step";
}

TEST(Construction, FailsWithTheOSErrorWhenNoContextCanBeMade) {
    EXPECT_THAT([] { CGLR r(0); },  // no window
                testing::Throws<os::EOSError>(testing::Field(&os::EOSError::ErrorCode, testing::Ne(0u))));
}

TEST(Construction, PixelFormatRequestIsTheContextsRequest) {
    const os::PIXELFORMATDESCRIPTOR want = OpenGL::DescribeRequest(OpenGL::DoubleBuffered, 32, 0, 0, 0, 0);
    const os::PIXELFORMATDESCRIPTOR got = CGLR::PixelFormatRequest();
    EXPECT_EQ(0, std::memcmp(&want, &got, sizeof want));
}

}  // namespace
