#include "Application.h"

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>

#include <cerrno>

#include "ErrorBox.h"
#include "FltkGlue.h"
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

    // The render thread's synchronous calls wake the loop with Fl::awake.
    Fl::lock();

    ReadFormatSettings();

    if (Title.empty()) Title = program_invocation_short_name;
}

void TApplication::SetWindowClass(const std::string& name) { Fl_Window::default_xclass(name.c_str()); }

void TApplication::SetIcon(const unsigned char* png, std::size_t size) {
    // FLTK turns the picture into the window property at once.
    Fl_PNG_Image icon(nullptr, png, static_cast<int>(size));
    if (icon.w() > 0 && icon.h() > 0) Fl_Window::default_icon(&icon);
}

void TApplication::AddForm(TForm* form) {
    forms_.push_back(form);
    form->DoCreate();
}

void TApplication::ShowException(const std::exception& e) { ShowErrorBox(Title, e.what()); }

void TApplication::Run() {
    TForm* main = MainForm();
    if (!main) return;
    if (!main->CloseRequested()) {
        if (!fltk::Window(*main)->shown()) main->Show();
        while (!main->CloseRequested() && fltk::Window(*main)->shown()) Fl::wait();
    }
    DestroyForms();
}

void TApplication::DestroyForms() {
    // OnDestroy runs while the windows still exist: a renderer stops
    // before its window's X resources go.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) (*it)->DoDestroy();
    while (!forms_.empty()) {
        delete forms_.back();
        forms_.pop_back();
    }
}

}  // namespace forms
