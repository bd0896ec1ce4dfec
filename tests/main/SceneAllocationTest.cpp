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

// Counts frames 10 to 60 of the real loop, on every thread.
class CountingScene : public CmyRenderer {
public:
    CountingScene(os::HWND window, std::atomic<int>& frames) : CmyRenderer(window), frames_(frames) {}
    void RenderFrame() override {
        CmyRenderer::RenderFrame();
        const int n = ++frames_;
        if (n == 10) counted::counting = true;
        if (n == 60) {
            counted::counting = false;
            Terminate();
        }
    }

private:
    std::atomic<int>& frames_;
};

TEST(SceneAllocationInTheLoop, FramesAllocateNothingOnAnyThread) {
    TestWindow window;
    std::atomic<int> frames{0};
    counted::onMain = 0;
    counted::offMain = 0;
    auto* r = new CountingScene(window.Handle(), frames);
    r->ViewWidth = 320;
    r->ViewHeight = 240;
    r->Resume();
    PumpUntil([&] { return frames >= 60; }, "60 frames of the scene");
    r->Free();
    EXPECT_EQ(counted::onMain.load(), 0);
    EXPECT_EQ(counted::offMain.load(), 0);
}

}  // namespace
