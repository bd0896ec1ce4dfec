// SPDX-License-Identifier: MIT
// The lighting scene's frames allocate nothing on the main thread, where
// they run: from the very first frame with GL made void, and through the real
// frame loop with Mesa once its first frames have built what lasts.
#include "CountedAllocations.h"
#include "MyRenderer.h"
#include "RecordedScene.h"
#include "SceneGrid.h"
#include "Waits.h"

namespace {

class SceneAllocation : public RecordedScene {};

TEST_F(SceneAllocation, FramesAllocateNothingFromTheFirstOn) {
    rec.recording = false;
    r.ViewWidth = 320;
    r.ViewHeight = 240;
    {
        counted::Scope scope;
        for (int frame = 0; frame < 20; ++frame) {
            if (frame == 10) r.Scene_Complexity = kMaxComplexity;  // and after a new complexity
            r.ElapsedMs += 16;
            r.RenderFrame();
        }
    }
    EXPECT_EQ(counted::onMain.load(), 0);
    EXPECT_EQ(counted::offMain.load(), 0);
}

// Frames 10 to 60 of the real loop; Mesa builds what lasts in the first ones.
TEST(SceneAllocationInTheLoop, FramesAllocateNothingOnAnyThread) {
    TestWindow window;
    counted::onMain = 0;
    counted::offMain = 0;
    auto* r = new counted::CountingFrames<CmyRenderer>(window.Handle(), 10, 60);
    r->ViewWidth = 320;
    r->ViewHeight = 240;
    r->Resume();
    PumpUntil([&] { return r->frames >= 60; }, "60 frames of the scene");
    r->Free();
    EXPECT_EQ(counted::onMain.load(), 0);
    EXPECT_EQ(counted::offMain.load(), 0);
}

}  // namespace
