// SPDX-License-Identifier: MIT
// The thread class in a page, which has no thread but its own: the body's
// steps run in the browser's animation frames, one step a frame, on the
// main thread, where Synchronize runs each call at once. Every step still
// does its work in the order the body gives it.
#include "Thread.h"

#include <emscripten/html5.h>

#include <unordered_map>

namespace forms {

namespace {

struct Pacing {
    long frame = 0;      // the animation frame asked for, 0 for none
    bool begun = false;  // BeginSteps has run
};

// The pacing of each started thread object that has not ended yet.
std::unordered_map<const TThread*, Pacing>& Paced() {
    static auto* paced = new std::unordered_map<const TThread*, Pacing>;
    return *paced;
}

// Runs a thread object's next frame; set by Resume, whose lambda may call
// the private Run.
EM_BOOL (*runFrame)(double, void*) = nullptr;

}  // namespace

void TThread::Resume() {
    if (started_) return;
    started_ = true;
    runFrame = [](double, void* self) -> EM_BOOL {
        static_cast<TThread*>(self)->Run();
        return EM_FALSE;
    };
    Paced()[this].frame = emscripten_request_animation_frame(runFrame, this);
}

// One animation frame of the body: the first begins it, each one after is a
// step, and the first after the terminate request ends it. A step that
// throws ends the body there, as it would on a thread.
void TThread::Run() {
    Pacing& pacing = Paced()[this];
    pacing.frame = 0;
    try {
        if (!pacing.begun) {
            pacing.begun = true;
            BeginSteps();
        }
        if (!Terminated()) {
            Step();
            pacing.frame = emscripten_request_animation_frame(runFrame, this);
            return;
        }
        EndSteps();
    } catch (...) {
        // Nobody is there to be told.
    }
    Finished();
}

// No frame is in progress while the page runs this: the body ends here as
// it would at its next test of the request, with its last steps.
void TThread::Free() {
    Terminate();
    auto found = Paced().find(this);
    if (started_ && !finished_ && found != Paced().end()) {
        if (found->second.frame) emscripten_cancel_animation_frame(found->second.frame);
        try {
            if (!found->second.begun) BeginSteps();
            EndSteps();
        } catch (...) {}
        Finished();
    }
    if (found != Paced().end()) Paced().erase(found);
    delete this;
}

// The browser paces the steps by its animation frames.
void TThread::Pause(unsigned) {}

}  // namespace forms
