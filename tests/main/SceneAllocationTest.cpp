// SPDX-License-Identifier: MIT
// The lighting scene's frames allocate nothing on the main thread, where
// they run: from the very first frame with GL made void, and through the real
// frame loop with Mesa once its first frames have built what lasts.
#include <thread>

#include "CountedAllocations.h"
#include "MyRenderer.h"
#include "RecordedScene.h"
#include "SceneGrid.h"
#include "Waits.h"

namespace {

// Through a volatile, so that the compiler cannot drop the allocation.
void NewAndDelete() {
    static int* volatile kept;
    kept = new int(1);
    delete kept;
}

// The counter itself, or every zero below would pass unseen.
TEST(AllocationCounter, SeesAllocationsOnEachThread) {
    counted::Span span;
    NewAndDelete();
    std::thread(NewAndDelete).join();
    span.Stop();
    EXPECT_GE(span.Made().onMain, 1);
    EXPECT_GE(span.Made().offMain, 1);
}

class SceneAllocation : public RecordedScene {};

TEST_F(SceneAllocation, FramesAllocateNothingFromTheFirstOn) {
    rec.recording = false;
    r.ViewWidth = 320;
    r.ViewHeight = 240;
    counted::Span span;
    for (int frame = 0; frame < 20; ++frame) {
        if (frame == 10) r.Scene_Complexity = kMaxComplexity;  // and after a new complexity
        r.ElapsedMs += 16;
        r.RenderFrame();
    }
    span.Stop();
    EXPECT_EQ(span.Made().onMain, 0);
    EXPECT_EQ(span.Made().offMain, 0);
}

// Frames 10 to 60 of the real loop; Mesa builds what lasts in the first ones.
TEST(SceneAllocationInTheLoop, FramesAllocateNothingOnAnyThread) {
    TestWindow window;
    counted::Counts made;
    auto* r = new counted::CountingFrames<CmyRenderer>(window.Handle(), 10, 60, made);
    r->ViewWidth = 320;
    r->ViewHeight = 240;
    r->Resume();
    PumpUntil([&] { return r->frames >= 60; }, "60 frames of the scene");
    r->Free();
    EXPECT_EQ(made.onMain, 0);
    EXPECT_EQ(made.offMain, 0);
}

}  // namespace
