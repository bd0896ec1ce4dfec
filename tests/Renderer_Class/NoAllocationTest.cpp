// SPDX-License-Identifier: MIT
// The render thread's side of a frame allocates nothing.
#include "CountedAllocations.h"
#include "RendererFixture.h"

namespace {

// Frames 2 to 50 are counted; the first one may set up what lasts.
TEST(FrameLoopAllocation, FramesAllocateNothingOnTheRenderThread) {
    os::SetClockForTesting([] { return os::DWORD{0}; }, [](os::DWORD) {});
    counted::Counts made;
    auto* r = new counted::CountingFrames<CGLR>(SharedWindow().Handle(), 2, 50, made);
    r->Resume();
    PumpUntil([&] { return r->frames == 50; }, "50 frames");
    r->Free();
    os::SetClockForTesting(nullptr, nullptr);
    os::wglMakeCurrent(nullptr, nullptr);
    EXPECT_EQ(made.offMain, 0);
}

}  // namespace
