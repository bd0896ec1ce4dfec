// SPDX-License-Identifier: MIT
// The loop in a page: the browser owns it and delivers every event and
// animation frame as a callback; the program hands it the steps.
#include "MainLoop.h"

#include <emscripten/eventloop.h>

#include "Application.h"
#include "Form.h"
#include "OsServices.h"
#include "Thread.h"
#include "WebGlue.h"

namespace forms {

namespace {

void RunSynchronized(void*) { TThread::CheckSynchronize(); }

// Once the main form is closed, the application's next step destroys the
// forms, and the page says that the program has ended.
void EndStep(void*) {
    if (!Application->HandleMessage())
        dunrel_dom_ended(os::Translate("Dunrel has ended. Reload the page to start it again."));
}

}  // namespace

void web::EndProgramSoon() { emscripten_set_timeout(EndStep, 0, nullptr); }

// The OS layer makes its canvases without a toolkit's help.
void RegisterToolkit() {}

// The browser's loop needs no readying.
void PrepareMainLoop() {}

void ShowMainForm(TForm& main) { main.Show(); }

// The browser runs the loop: the program returns from main and goes on in
// the callbacks.
void RunMainLoop() {}

// The browser has delivered whatever came; there is nothing to wait for.
bool PumpEvents(TForm&) { return true; }

std::string ProgramName() { return "dunrel"; }

// The page has one thread: a wake-up is a task for its event loop.
bool WakeMainLoop() {
    emscripten_set_timeout(RunSynchronized, 0, nullptr);
    return true;
}

}  // namespace forms
