// SPDX-License-Identifier: MIT
#include "Renderer_Class.h"

namespace {

using Step = forms::TThreadMethod;

}  // namespace

// Runs on the render thread. Every OpenGL step is handed to the main thread;
// this thread only keeps time. Tick differences are unsigned, so they stay
// right when the counter wraps.
void CGLR::Execute() {
    Synchronize(Step::Bind<&CGLR::MakeCurrent>(this));
    Synchronize(Step::Bind<&CGLR::Init>(this));

    StartTick = os::GetTickCount();
    std::uint32_t intervalStart = StartTick;
    std::uint32_t intervalFrames = 0;
    std::uint32_t previousFrame = StartTick;
    const Step frame = Step::Bind<&CGLR::RenderFrame>(this);

    while (!Terminated()) {
        FrameMs = os::GetTickCount() - previousFrame;
        previousFrame = os::GetTickCount();
        ElapsedMs = os::GetTickCount() - StartTick;
        Synchronize(frame);
        os::Sleep(1);
        ++FrameCount;
        ++intervalFrames;
        // The test and the divisor read the clock separately: the divisor is
        // then at least 1001 and never zero.
        if (os::GetTickCount() - intervalStart > 1000) {
            const std::uint32_t interval = os::GetTickCount() - intervalStart;
            FPS.store(static_cast<double>(intervalFrames) / interval * 1000.0);
            intervalFrames = 0;
            intervalStart = os::GetTickCount();
        }
    }

    Synchronize(Step::Bind<&CGLR::ReleaseCurrent>(this));
}
