// SPDX-License-Identifier: MIT
// Counts the allocations a program makes through operator new, by the main
// thread and by the others. Linking CountedAllocations.cpp replaces every
// form of the global allocation functions of that program; all of them go to
// malloc and free, so memory that a library (LLVM in Mesa, for one) gets from
// one form and returns through another still meets a matching release.
#pragma once

#include <atomic>

#include "OsServices.h"

namespace counted {

struct Counts {
    long onMain = 0;
    long offMain = 0;
    long All() const { return onMain + offMain; }
};

// The allocations since the program started.
Counts SinceStart();

// The allocations made from its construction to Stop().
class Span {
public:
    Span() : start_(SinceStart()) {}
    void Stop() { made_ = Between(start_, SinceStart()); }
    // Zero until stopped.
    const Counts& Made() const { return made_; }

private:
    static Counts Between(const Counts& a, const Counts& b) {
        return {b.onMain - a.onMain, b.offMain - a.offMain};
    }
    Counts start_, made_;
};

// A renderer of class Scene that counts the allocations made during its
// frames `from` to `to` into `made`, then ends its loop. `made` is complete
// once the renderer is freed.
template <class Scene>
class CountingFrames : public Scene {
public:
    CountingFrames(os::HWND window, int from, int to, Counts& made)
        : Scene(window), from_(from), to_(to), made_(made) {}
    std::atomic<int> frames{0};

    void RenderFrame() override {
        Scene::RenderFrame();
        const int n = ++frames;
        if (n == from_) span_ = Span();
        if (n == to_) {
            span_.Stop();
            made_ = span_.Made();
            this->Terminate();
        }
    }

private:
    int from_, to_;
    Counts& made_;
    Span span_;
};

}  // namespace counted
