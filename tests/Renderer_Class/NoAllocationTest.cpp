// The render thread's side of a frame allocates nothing: counted by replacing
// the global allocation functions for this test program. Every form of them
// is replaced and all go to malloc and free, so memory that a library (LLVM
// in Mesa, for one) gets from one form and returns through another still
// meets a matching release.
#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "RendererFixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<int> offMainAllocations{0};
const std::thread::id mainThread = std::this_thread::get_id();

void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) noexcept {
    if (counting.load(std::memory_order_relaxed) && std::this_thread::get_id() != mainThread)
        ++offMainAllocations;
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    void* p = nullptr;
    return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}

std::size_t Alignment(std::align_val_t a) { return static_cast<std::size_t>(a); }

}  // namespace

void* operator new(std::size_t n) { return AllocateOrThrow(n); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, Alignment(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, Alignment(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(n, Alignment(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(n, Alignment(a));
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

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
    PumpUntil([&] { return c.frames == 50; }, "50 frames");
    r->Free();
    os::SetClockForTesting(nullptr, nullptr);
    os::wglMakeCurrent(nullptr, nullptr);
    EXPECT_EQ(offMainAllocations.load(), 0);
}

}  // namespace
