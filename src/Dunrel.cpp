// SPDX-License-Identifier: MIT
// The program entry: the application object, the one window, the loop.
#include <cstdio>
#include <cstdlib>

#include "Forms.h"
#include "OsServices.h"
#include "ProgramIcon.h"
#include "RenderForm.h"
#include "Renderer_Class.h"

int main() {
    os::RestrictLibrarySearch();
    os::SetupHeap();
    forms::Application->Initialize();
    os::SelectUserLanguage();
    forms::Application->SetWindowClass("dunrel");
    forms::Application->SetIcon(kProgramIcon, kProgramIconSize);
    try {
        // Every window must be made with the visual the GL context needs.
        os::PrepareWindowVisual(CGLR::PixelFormatRequest());
    } catch (const os::EOSError& e) {
        if (e.ErrorCode == os::ERROR_NO_DISPLAY) {
            const char* display = std::getenv("DISPLAY");
            std::fprintf(stderr,
                         os::Translate("dunrel: cannot open the X display %s; run it in an X session or set "
                                       "DISPLAY to a running X server.\n"),
                         display && *display ? display : os::Translate("(DISPLAY is not set)"));
            return 1;
        }
        // Any other failure is reported when the renderer makes its context.
    }
    forms::Application->CreateForm(RenderForm);
    forms::Application->Run();
    return 0;
}
