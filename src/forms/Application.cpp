// SPDX-License-Identifier: MIT
// The toolkit-free part of the application object: its list of forms, the
// first of which is the main form, and the error box for exceptions.
#include "Application.h"

#include "ErrorBox.h"
#include "Form.h"
#include "MainLoop.h"
#include "Scale.h"
#include "SysUtils.h"

namespace forms {

namespace {
TApplication theApplication;
}  // namespace

TApplication* Application = &theApplication;

void TApplication::Initialize() {
    static bool initialized = false;
    if (initialized) return;
    initialized = true;
    PrepareMainLoop();
    ReadFormatSettings();
    ReadDisplayScale();
    if (Title.empty()) Title = ProgramName();
}

void TApplication::Run() {
    TForm* main = MainForm();
    if (main && !main->CloseRequested()) ShowMainForm(*main);
    RunMainLoop();
}

bool TApplication::HandleMessage() {
    TForm* main = MainForm();
    if (main && !main->CloseRequested() && PumpEvents(*main)) return true;
    DestroyForms();
    return false;
}

void TApplication::AddForm(TForm* form) {
    forms_.push_back(form);
    form->DoCreate();
}

void TApplication::ShowException(const std::exception& e) { ShowErrorBox(Title, e.what()); }

void TApplication::DestroyForms() {
    // OnDestroy runs while the windows still exist: a renderer stops
    // before its native window goes.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) (*it)->DoDestroy();
    while (!forms_.empty()) {
        delete forms_.back();
        forms_.pop_back();
    }
}

}  // namespace forms
