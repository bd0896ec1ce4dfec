// SPDX-License-Identifier: MIT
// The X display shared with FLTK, X error trapping, and the loss of the server.
#include <unistd.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstring>

#include "X11.h"

namespace os {

namespace {

int trappedError = 0;

int TrapHandler(Display*, XErrorEvent* event) {
    if (trappedError == 0) trappedError = event->error_code;
    return 0;
}

// The server went away. Xlib's default would run exit(), whose handlers may
// touch the dead connection or wait on the render thread; end at once instead.
int ConnectionLost(Display*) {
    static const char message[] = "dunrel: the connection to the X server was lost.\n";
    ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    (void)written;
    _exit(1);
}

int (*otherErrors)(Display*, XErrorEvent*) = nullptr;

// GLX's errors for a drawable or window that is gone, as offsets from the
// extension's first error code (GLX protocol); -1 while unknown.
constexpr int kGlxBadDrawable = 2;
constexpr int kGlxBadWindow = 12;
int glxErrorBase = -1;

bool NamesAGoneWindow(const XErrorEvent& event) {
    int code = event.error_code;
    if (code == BadWindow || code == BadDrawable) return true;
    return glxErrorBase >= 0 &&
           (code == glxErrorBase + kGlxBadDrawable || code == glxErrorBase + kGlxBadWindow);
}

[[noreturn]] void DestroyedFromOutside() {
    static const char message[] = "dunrel: the window was destroyed from outside the program.\n";
    ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    (void)written;
    _exit(1);
}

// FLTK forgets a window before it destroys it itself, so a top-level window
// it still knows that the server reports destroyed went by another client.
int WatchDestroyed(void* event, void*) {
    const XEvent* e = static_cast<const XEvent*>(event);
    if (e->type == DestroyNotify && e->xdestroywindow.event == e->xdestroywindow.window) {
        Fl_Window* window = fl_find(e->xdestroywindow.window);
        if (window && !window->parent()) DestroyedFromOutside();
    }
    return 0;
}

// The program never draws into a window it has destroyed itself, so a
// window of its own that the server no longer knows was destroyed by
// another client: nothing can be shown any more. Say so in one line and end,
// instead of Xlib's dump of the failed request. Handlers may make no
// requests, so the window is looked up in FLTK's own list.
int ProgramErrors(Display* display, XErrorEvent* event) {
    if (fl_find(event->resourceid) != nullptr && NamesAGoneWindow(*event)) DestroyedFromOutside();
    return otherErrors ? otherErrors(display, event) : 0;
}

}  // namespace

Display* OpenDisplay() {
    if (fl_display == nullptr) {
        // FLTK's own attempt aborts the process when there is no server;
        // open it here so the failure can be reported.
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            SetLastError(ERROR_NO_DISPLAY);
            return nullptr;
        }
        fl_open_display(display);
        XSetIOErrorHandler(ConnectionLost);
        otherErrors = XSetErrorHandler(ProgramErrors);
        Fl::add_system_handler(WatchDestroyed, nullptr);
        int opcode, firstEvent, firstError;
        if (XQueryExtension(display, "GLX", &opcode, &firstEvent, &firstError)) glxErrorBase = firstError;
    }
    return fl_display;
}

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);
    trappedError = 0;
    previous_ = XSetErrorHandler(TrapHandler);
}

XErrorTrap::~XErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

int XErrorTrap::Error() {
    XSync(display_, False);
    return trappedError;
}

}  // namespace os
