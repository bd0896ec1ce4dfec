// SPDX-License-Identifier: MIT
#include "MainLoop.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cerrno>

#include "FltkGlue.h"
#include "Form.h"
#include "Thread.h"

namespace forms {

namespace {
void RunSynchronized(void*) { TThread::CheckSynchronize(); }
}  // namespace

// The loop's lock, taken here once, lets other threads wake it.
void PrepareMainLoop() { Fl::lock(); }

void ShowMainForm(TForm& main) {
    if (!fltk::Window(main)->shown()) main.Show();
}

// Fl::wait runs the handlers of other threads' wake-ups too.
bool PumpEvents(TForm& main) {
    if (!fltk::Window(main)->shown()) return false;
    Fl::wait();
    return true;
}

std::string ProgramName() { return program_invocation_short_name; }

// Other threads wake the loop through its lock. FLTK refuses the handler when its queue of them is full.
bool WakeMainLoop() { return Fl::awake(RunSynchronized) == 0; }

}  // namespace forms
