// SPDX-License-Identifier: MIT
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

extern "C" {
// glibc's own entry points. The replacements below forward to these, because a call to malloc from
// inside malloc would only come back to itself.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}

namespace {

// Both are constant-initialized, so allocations made by static constructors before main are
// already counted.
std::atomic<long> news{0};
std::atomic<long> mallocs{0};

void* New(std::size_t size) {
    news.fetch_add(1, std::memory_order_relaxed);
    // std::malloc is the replacement below, so one new adds one to both counters. A zero size
    // becomes one byte, as malloc(0) may return null and would then throw here.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

}  // namespace

long AllocationCounter::News() { return news.load(); }
long AllocationCounter::Mallocs() { return mallocs.load(); }

// The executable's definitions take the place of the C library's for every
// library of the process.
extern "C" void* malloc(size_t size) {
    mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, size_t size) {
    // One per call, whether or not the block moves.
    mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
extern "C" void free(void* block) { __libc_free(block); }

void* operator new(std::size_t size) { return New(size); }
void* operator new[](std::size_t size) { return New(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Counted here and not through New, which throws; on failure the caller gets malloc's null.
    news.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    news.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
// Nothing is subtracted on release: the counters tell calls made, not blocks alive.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
