// SPDX-License-Identifier: MIT
#include "MainLoop.h"

#include <FL/Fl.H>

#include "Thread.h"

namespace forms {

namespace {
void RunSynchronized(void*) { TThread::CheckSynchronize(); }
}  // namespace

// The loop's lock, taken by TApplication::Initialize, lets other threads wake
// it. FLTK refuses the handler when its queue of them is full.
bool WakeMainLoop() { return Fl::awake(RunSynchronized) == 0; }

}  // namespace forms
