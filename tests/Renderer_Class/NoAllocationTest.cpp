// The render thread's side of a frame allocates nothing: counted by replacing
// the global allocation functions for this test program.
#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "RendererFixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<int> offMainAllocations{0};
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed) && std::this_thread::get_id() != mainThread)
        ++offMainAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Counting {
    std::atomic<int> frames{0};
};

// Frames 2 to 50 are counted; the first one may set up what lasts.
class CountingRenderer : public CGLR {
public:
    explicit CountingRenderer(Counting& c) : CGLR(SharedWindow().Handle()), c_(c) {}
    void Init() override {}
    void RenderFrame() override {
        const int n = ++c_.frames;
        if (n == 2) counting = true;
        if (n == 50) {
            counting = false;
            Terminate();
        }
    }

private:
    Counting& c_;
};

TEST(FrameLoopAllocation, FramesAllocateNothingOnTheRenderThread) {
    os::SetClockForTesting([] { return os::DWORD{0}; }, [](os::DWORD) {});
    Counting c;
    auto* r = new CountingRenderer(c);
    r->Resume();
    PumpUntil([&] { return c.frames == 50; });
    r->Free();
    os::SetClockForTesting(nullptr, nullptr);
    os::wglMakeCurrent(nullptr, nullptr);
    EXPECT_EQ(offMainAllocations.load(), 0);
}

}  // namespace
