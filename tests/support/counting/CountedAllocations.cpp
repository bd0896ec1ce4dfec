// SPDX-License-Identifier: MIT
#include "CountedAllocations.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

// Replaces the program's global operator new and delete and counts the allocations by thread. Each
// form of new ends in Allocate, the throwing ones by way of AllocateOrThrow, while the deletes
// free without counting. The totals therefore never go down, and the cost of a stretch of code is
// the difference between two readings. The counters are atomic because several threads may
// allocate at once.
std::atomic<long> onMain{0};
std::atomic<long> offMain{0};
// Set during static initialisation, so the thread that runs it counts as the main one.
const std::thread::id mainThread = std::this_thread::get_id();

void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) noexcept {
    // Counts the request before it is met, so a failed one is included.
    ++(std::this_thread::get_id() == mainThread ? onMain : offMain);
    // malloc(0) may return null, which AllocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    // Reached only for alignments above malloc's own guarantee; posix_memalign reports failure by
    // its return value, which becomes null here.
    void* p = nullptr;
    return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}

std::size_t Alignment(std::align_val_t a) { return static_cast<std::size_t>(a); }

}  // namespace

// The two loads are separate, so the pair is one consistent reading only while no other thread
// allocates.
counted::Counts counted::SinceStart() { return {onMain.load(), offMain.load()}; }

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

// free accepts memory from both malloc and posix_memalign, so these forms can ignore the size and
// alignment they are given.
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
