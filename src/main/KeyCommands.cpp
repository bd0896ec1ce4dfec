// SPDX-License-Identifier: MIT
// The single-key commands. The walk keys act through the key state instead.
#include "MyRenderer.h"
#include "RenderForm.h"

namespace {

void Toggle(forms::TPanel* panel) { panel->SetVisible(!panel->Visible()); }

}  // namespace

void CmyRenderer::KeyPress(forms::TObject* /*Sender*/, char& Key) {
    // Letters only, and not through the locale: either case, same command.
    const char command = (Key >= 'a' && Key <= 'z') ? char(Key - 'a' + 'A') : Key;
    switch (command) {
    case 'C': Wireframe = !Wireframe; return;
    case 'T':
        CameraPos = {50, 30, 50};
        CameraYaw = -45;
        CameraPitch = 10;
        return;
    default: break;
    }

    // Without a main window (a renderer on its own) there is nothing to show,
    // hide or close.
    if (!RenderForm) return;
    switch (command) {
    case 'F': Toggle(RenderForm->pFPS); break;
    case 'H': Toggle(RenderForm->pHelp); break;
    case 'M': Toggle(RenderForm->pManual); break;
    case 'N': Toggle(RenderForm->pCaption); break;
    case 'Z': Toggle(RenderForm->pSrc); break;
    case 'Q': RenderForm->Close(); break;
    default: break;
    }
}
