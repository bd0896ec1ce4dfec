// The render thread's side of a frame allocates nothing.
#include "CountedAllocations.h"
#include "RendererFixture.h"

namespace {

// Frames 2 to 50 are counted; the first one may set up what lasts.
class CountingRenderer : public CGLR {
public:
    explicit CountingRenderer(std::atomic<int>& frames) : CGLR(SharedWindow().Handle()), frames_(frames) {}
    void Init() override {}
    void RenderFrame() override {
        const int n = ++frames_;
        if (n == 2) counted::counting = true;
        if (n == 50) {
            counted::counting = false;
            Terminate();
        }
    }

private:
    std::atomic<int>& frames_;
};

TEST(FrameLoopAllocation, FramesAllocateNothingOnTheRenderThread) {
    os::SetClockForTesting([] { return os::DWORD{0}; }, [](os::DWORD) {});
    std::atomic<int> frames{0};
    counted::offMain = 0;
    auto* r = new CountingRenderer(frames);
    r->Resume();
    PumpUntil([&] { return frames == 50; }, "50 frames");
    r->Free();
    os::SetClockForTesting(nullptr, nullptr);
    os::wglMakeCurrent(nullptr, nullptr);
    EXPECT_EQ(counted::offMain.load(), 0);
}

}  // namespace
