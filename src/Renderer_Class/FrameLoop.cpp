// SPDX-License-Identifier: MIT
#include "Renderer_Class.h"

namespace {

using Method = forms::TThreadMethod;

}  // namespace

// The frame loop runs on the render thread, or wherever the thread class
// schedules its steps. Every OpenGL step is handed to the main thread; the
// loop only keeps time. Tick differences are unsigned, so they stay right
// when the counter wraps.
void CGLR::BeginSteps() {
    Synchronize(Method::Bind<&CGLR::MakeCurrent>(this));
    Synchronize(Method::Bind<&CGLR::Init>(this));

    StartTick = os::GetTickCount();
    intervalStart_ = StartTick;
    intervalFrames_ = 0;
    previousFrame_ = StartTick;
}

void CGLR::Step() {
    FrameMs = os::GetTickCount() - previousFrame_;
    previousFrame_ = os::GetTickCount();
    ElapsedMs = os::GetTickCount() - StartTick;
    Synchronize(Method::Bind<&CGLR::RenderFrame>(this));
    Pause(1);
    ++FrameCount;
    ++intervalFrames_;
    // The test and the divisor read the clock separately: the divisor is
    // then at least 1001 and never zero.
    if (os::GetTickCount() - intervalStart_ > 1000) {
        const std::uint32_t interval = os::GetTickCount() - intervalStart_;
        FPS.store(static_cast<double>(intervalFrames_) / interval * 1000.0);
        intervalFrames_ = 0;
        intervalStart_ = os::GetTickCount();
    }
}

void CGLR::EndSteps() { Synchronize(Method::Bind<&CGLR::ReleaseCurrent>(this)); }
