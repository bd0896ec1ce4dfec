// SPDX-License-Identifier: MIT
// The program entry: the application object, the one window, the loop.
#include <cstdio>

#include "Forms.h"
#include "OsServices.h"
#include "ProgramIcon.h"
#include "RenderForm.h"
#include "Renderer_Class.h"

int main() {
    forms::SetupProcess();
    os::RestrictLibrarySearch();
    os::SetupHeap();
    forms::Application->Initialize();
    os::SelectUserLanguage();
    forms::Application->SetWindowClass("dunrel");
    forms::Application->SetIcon(kProgramIcon, kProgramIconSize);
    forms::Application->PrepareFonts(TRenderForm::Fonts());
    try {
        // Every window must be made with the visual the GL context needs.
        os::PrepareWindowVisual(CGLR::PixelFormatRequest());
    } catch (const os::EOSError& e) {
        // Without a display, or a font, there is no error box to show.
        if (e.ErrorCode == os::ErrorNoDisplay || e.ErrorCode == os::ErrorNoFonts) {
            std::fprintf(stderr, "dunrel: %s\n", os::SysErrorMessage(e.ErrorCode).c_str());
            return 1;
        }
        // Any other failure is reported when the renderer makes its context.
    }
    forms::Application->CreateForm(RenderForm);
    forms::Application->Run();
    return 0;
}
