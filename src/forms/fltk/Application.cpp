#include "Application.h"

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>

#include <cerrno>
#include <clocale>

#include "ErrorBox.h"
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

    std::setlocale(LC_ALL, "");
    const char* point = std::localeconv()->decimal_point;
    FormatSettings.DecimalSeparator = point && point[0] && !point[1] ? point[0] : '.';
    // The user's separator is only for what the program shows; nothing may
    // parse or print numbers differently behind its back.
    std::setlocale(LC_NUMERIC, "C");

    Fl::event_dispatch(TForm::Dispatch);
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
        if (!main->Window()->shown()) main->Show();
        while (!main->CloseRequested() && main->Window()->shown()) Fl::wait();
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
