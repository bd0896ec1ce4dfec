// SPDX-License-Identifier: MIT
// Replaces the global allocation functions of the test program that includes
// it, in one source file only, to count the allocations made while
// `counting` is set, by the main thread and by the others. Every form is
// replaced and all go to malloc and free, so memory that a library (LLVM in
// Mesa, for one) gets from one form and returns through another still meets
// a matching release.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <thread>

#include "OsServices.h"

namespace counted {

inline std::atomic<bool> counting{false};
inline std::atomic<int> onMain{0};
inline std::atomic<int> offMain{0};
inline const std::thread::id mainThread = std::this_thread::get_id();

inline void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) noexcept {
    if (counting.load(std::memory_order_relaxed))
        ++(std::this_thread::get_id() == mainThread ? onMain : offMain);
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    void* p = nullptr;
    return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
}

inline void* AllocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}

inline std::size_t Alignment(std::align_val_t a) { return static_cast<std::size_t>(a); }

// A renderer of class Scene that counts the allocations made during its
// frames `from` to `to`, then ends its loop.
template <class Scene>
class CountingFrames : public Scene {
public:
    CountingFrames(os::HWND window, int from, int to) : Scene(window), from_(from), to_(to) {}
    std::atomic<int> frames{0};

    void RenderFrame() override {
        Scene::RenderFrame();
        const int n = ++frames;
        if (n == from_) counting = true;
        if (n == to_) {
            counting = false;
            this->Terminate();
        }
    }

private:
    int from_, to_;
};

// Counts while it lives.
struct Scope {
    Scope() {
        onMain = 0;
        offMain = 0;
        counting = true;
    }
    ~Scope() { counting = false; }
};

}  // namespace counted

void* operator new(std::size_t n) { return counted::AllocateOrThrow(n); }
void* operator new[](std::size_t n) { return counted::AllocateOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted::Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted::Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    return counted::AllocateOrThrow(n, counted::Alignment(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return counted::AllocateOrThrow(n, counted::Alignment(a));
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted::Allocate(n, counted::Alignment(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted::Allocate(n, counted::Alignment(a));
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
