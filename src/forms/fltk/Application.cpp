// SPDX-License-Identifier: MIT
#include "Application.h"

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include "FltkGlue.h"

// The program types no text, so it needs no input method. FLTK opens one
// with the display, and the local one reads the locale's whole compose table
// and asks the server for a font set, some 15 ms of the start; refused here,
// FLTK reads keys with XLookupString, which gives every key the program uses.
#if !DUNREL_FLTK_CHECKED
#error "Re-check that FLTK still opens its input method with XOpenIM and reads keys without one"
#endif
extern "C" XIM XOpenIM(Display*, XrmDatabase, char*, char*) { return nullptr; }

namespace forms {

void TApplication::SetWindowClass(const std::string& name) { Fl_Window::default_xclass(name.c_str()); }

void TApplication::SetIcon(const unsigned char* png, std::size_t size) {
    // FLTK turns the picture into the window property at once.
    Fl_PNG_Image icon(nullptr, png, static_cast<int>(size));
    if (icon.w() > 0 && icon.h() > 0) Fl_Window::default_icon(&icon);
}

}  // namespace forms
