// SPDX-License-Identifier: MIT
// The application object in a page: the browser runs the loop. Run shows
// the main form and hands the loop back; once the main form is closed it
// runs again from the loop and ends the program.
#include "Application.h"

#include <emscripten/eventloop.h>

#include "OsServices.h"
#include "WebGlue.h"

namespace forms {

namespace {
void RunAgain(void*) { Application->Run(); }
}  // namespace

void web::EndProgramSoon() { emscripten_set_timeout(RunAgain, 0, nullptr); }

// The page's title is the form's caption; a browser groups tabs by page.
void TApplication::SetWindowClass(const std::string&) {}
// The page's icon is its own, a file beside it.
void TApplication::SetIcon(const unsigned char*, std::size_t) {}
// The page has loaded its fonts before the program starts.
void TApplication::PrepareFonts(const std::vector<TFont>&) {}

void TApplication::Run() {
    TForm* main = MainForm();
    if (!main) return;
    if (!main->CloseRequested()) {
        main->Show();
        return;
    }
    DestroyForms();
    dunrel_dom_ended(os::Translate("Dunrel has ended. Reload the page to start it again."));
}

}  // namespace forms
