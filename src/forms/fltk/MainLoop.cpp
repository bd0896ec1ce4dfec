// SPDX-License-Identifier: MIT
#include "MainLoop.h"

#include <FL/Fl.H>

#include "Thread.h"

namespace forms {

namespace {
void RunSynchronized(void*) { TThread::CheckSynchronize(); }
}  // namespace

// The loop's lock, taken by TApplication::Initialize, lets other threads wake it.
void WakeMainLoop() { Fl::awake(RunSynchronized); }

}  // namespace forms
