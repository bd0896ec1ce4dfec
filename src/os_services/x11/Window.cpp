// Windows: the native id of an FLTK window, and showing one maximised.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include "X11.h"

namespace os {

namespace {

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

// A window manager that follows the EWMH announces itself on the root window.
bool HasWindowManager(Display* display) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), Intern(display, "_NET_SUPPORTING_WM_CHECK"),
                           0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        count == 1;
    if (data) XFree(data);
    return found;
}

// FLTK marks borderless windows as kept out of the taskbar; the program's
// main window must stay reachable there.
void KeepInTaskbar(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern(display, "_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 0;  // _NET_WM_STATE_REMOVE
    event.xclient.data.l[1] = static_cast<long>(Intern(display, "_NET_WM_STATE_SKIP_TASKBAR"));
    event.xclient.data.l[3] = 1;  // from a normal application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask,
               &event);
}

}  // namespace

HWND WindowHandle(Fl_Window* window) {
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW);
        return 0;
    }
    if (!window->shown()) {
        if (OpenDisplay() == nullptr) return 0;
        window->show();
    }
    return fl_xid(window);
}

BOOL ShowWindow(HWND handle, int command) {
    Display* display = OpenDisplay();
    if (display == nullptr) return false;
    Fl_Window* window = handle ? fl_find(handle) : nullptr;
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW);
        return false;
    }
    if (command != SW_SHOWMAXIMIZED) {
        window->show();
        return true;
    }
    int x, y, w, h;
    Fl::screen_xywh(x, y, w, h, window->x() + window->w() / 2, window->y() + window->h() / 2);
    window->border(0);
    window->resize(x, y, w, h);
    window->show();
    // Under a window manager the full-screen state keeps it from moving the
    // window off the panels' area; without one the borderless size is enough.
    if (HasWindowManager(display)) {
        window->fullscreen();
        window->resize(x, y, w, h);
    }
    KeepInTaskbar(display, fl_xid(window));
    XSync(display, False);
    return true;
}

}  // namespace os
