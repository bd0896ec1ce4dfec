// SPDX-License-Identifier: MIT
#include "MainLoop.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "FltkGlue.h"
#include "Form.h"
#include "Thread.h"

namespace forms {

namespace {

void RunSynchronized(void*) { TThread::CheckSynchronize(); }

// FLTK's messages speak of its own insides ("Unable to find fonts. Check
// your FontConfig configuration."); the user reads one line of the
// program's, with FLTK's reason in it. A fatal error must not return.
void Say(const char* how, const char* format, va_list arguments) {
    char reason[512];
    const int length = std::vsnprintf(reason, sizeof reason, format, arguments);
    std::size_t end =
        length < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(length), sizeof reason - 1);
    while (end > 0 && static_cast<unsigned char>(reason[end - 1]) <= ' ') --end;
    std::fprintf(stderr, "dunrel: %s (%.*s)\n", how, static_cast<int>(end), reason);
}

[[noreturn]] void Fatal(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Say("the windows cannot be drawn", format, arguments);
    va_end(arguments);
    std::fflush(stderr);
    std::_Exit(1);
}

void Error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Say("the window toolkit failed", format, arguments);
    va_end(arguments);
}

}  // namespace

// The loop's lock, taken here once, lets other threads wake it.
void PrepareMainLoop() {
    Fl::lock();
    Fl::fatal = Fatal;
    Fl::error = Error;
}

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
