// SPDX-License-Identifier: MIT
// The program entry: the application object, the one window, the loop.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "Forms.h"
#include "OsServices.h"
#include "ProgramIcon.h"
#include "RenderForm.h"
#include "Renderer_Class.h"

namespace {

// Before the first window there is no error box to show a failure in.
[[noreturn]] void EndSaying(const std::string& what) {
    std::fprintf(stderr, "dunrel: %s\n", what.c_str());
    std::fflush(stderr);
    // The render thread may still run: end without the static destructors.
    std::_Exit(1);
}

int Run() {
    os::RestrictLibrarySearch();
    os::SetupHeap();
    forms::Application->Initialize();
    os::SelectUserLanguage();
    forms::Application->SetWindowClass("dunrel");
    forms::Application->SetIcon(kProgramIcon, kProgramIconSize);
    os::StartReadingFonts();
    std::string noDisplay;
    try {
        // Every window must be made with the visual the GL context needs.
        os::PrepareWindowVisual(CGLR::PixelFormatRequest());
    } catch (const os::EOSError& e) {
        if (e.ErrorCode == os::ErrorNoDisplay) noDisplay = os::SysErrorMessage(e.ErrorCode);
        // Any other failure is reported when the renderer makes its context.
    }
    // The font thread ends first, so that whatever fontconfig says of its
    // own comes before the program's line, which is the last.
    try {
        os::RaiseUnlessFontsFound();
    } catch (const os::EOSError& e) {
        if (noDisplay.empty()) EndSaying(os::SysErrorMessage(e.ErrorCode));
    }
    if (!noDisplay.empty()) EndSaying(noDisplay);
    forms::Application->CreateForm(RenderForm);
    forms::Application->Run();
    return 0;
}

}  // namespace

int main() {
    forms::SetupProcess();
    try {
        return Run();
    } catch (const std::exception& e) {
        EndSaying(e.what());
    }
}
