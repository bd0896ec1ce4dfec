// SPDX-License-Identifier: MIT
#include "MainLoop.h"

#include <emscripten/eventloop.h>

#include "Thread.h"

namespace forms {

namespace {
void RunSynchronized(void*) { TThread::CheckSynchronize(); }
}  // namespace

// The browser's event loop needs no readying.
void PrepareMainLoop() {}

std::string ProgramName() { return "dunrel"; }

// The page has one thread; a wake-up is a task for its event loop.
bool WakeMainLoop() {
    emscripten_set_timeout(RunSynchronized, 0, nullptr);
    return true;
}

}  // namespace forms
