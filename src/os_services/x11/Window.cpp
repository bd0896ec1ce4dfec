// SPDX-License-Identifier: MIT
// Windows: the native id of a toolkit window, and showing one maximised.
#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>

#include "X11.h"

namespace os {

namespace {

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

// A window manager that follows the EWMH announces itself on the root window
// with a window of its own; 0 without one.
Window WindowManagerCheck(Display* display) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    Window check = 0;
    if (XGetWindowProperty(display, DefaultRootWindow(display), Intern(display, "_NET_SUPPORTING_WM_CHECK"),
                           0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        count == 1)
        check = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return check;
}

bool HasWindowManager(Display* display) { return WindowManagerCheck(display) != 0; }

// A request about the window to the window manager, which listens on the root.
void SendToWindowManager(Display* display, Window window, const char* type, long l0, long l1, long l3 = 0) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern(display, type);
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[3] = l3;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask,
               &event);
}

// Asks the window manager to give the window the focus. Openbox, for one,
// leaves a window that is mapped full screen without it.
void Activate(Display* display, Window window) {
    const long fromApplication = 1;
    SendToWindowManager(display, window, "_NET_ACTIVE_WINDOW", fromApplication, CurrentTime);
}

// Without a window manager nobody hands out the focus: the keyboard follows
// the pointer, and a key pressed with the pointer elsewhere is lost. The
// main window takes it when it is mapped, as a new foreground window does on
// Windows. Mapped at once without a manager, so the request may follow.
void TakeFocus(Display* display, Window window) {
    XErrorTrap trap(display);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
}

// awesome puts a window mapped with the full-screen state already among its
// properties below its bar, and covers the screen only when asked by a
// message once the window is mapped; weston, on the other hand, needs the
// initial state; and mutter under Wayland has been seen to leave a window
// that asked for it at the screen's size with the state not marked. So the
// window, once mapped, is watched until the window manager marks it full
// screen: first placed short of the screen, it asks again; at the screen's
// size but not marked, it asks to add the state, when mapped or placed and
// each time the window manager rewrites its states, a few times at most.
Window fullScreenOnMap = 0;
bool mapped = false;
bool placed = false;
int fullScreenAsks = 0;
constexpr int kMostFullScreenAsks = 3;

// Whether the window covers its screen, as the server has placed it.
bool CoversTheScreen(Display* display, Window window) {
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child;
    return XGetWindowAttributes(display, window, &attributes) &&
           XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child) && x == 0 &&
           y == 0 && attributes.width == WidthOfScreen(attributes.screen) &&
           attributes.height == HeightOfScreen(attributes.screen);
}

// Whether the window manager lists the full-screen state among the window's.
bool MarkedFullScreen(Display* display, Window window) {
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    bool marked = false;
    if (XGetWindowProperty(display, window, Intern(display, "_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        format == 32) {
        const Atom fullScreen = Intern(display, "_NET_WM_STATE_FULLSCREEN");
        const Atom* states = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !marked; ++i) marked = states[i] == fullScreen;
    }
    if (data) XFree(data);
    return marked;
}

void AskFullScreenUntilMarked(const XEvent& event) {
    if (fullScreenOnMap == 0) return;
    const Window window = fullScreenOnMap;
    Display* display = event.xany.display;
    const bool mapping = event.type == MapNotify && event.xmap.window == window;
    const bool configured = mapped && event.type == ConfigureNotify && event.xconfigure.window == window;
    const bool statesChanged = mapped && event.type == PropertyNotify && event.xproperty.window == window &&
                               event.xproperty.atom == Intern(display, "_NET_WM_STATE");
    if (!mapping && !configured && !statesChanged) return;
    mapped = true;
    const long remove = 0, add = 1, fromApplication = 1;
    const long fullScreen = static_cast<long>(Intern(display, "_NET_WM_STATE_FULLSCREEN"));
    if (configured && !placed) {
        placed = true;
        if (!CoversTheScreen(display, window)) {
            // Asked to add a state it has marked already, awesome does nothing.
            SendToWindowManager(display, window, "_NET_WM_STATE", remove, fullScreen, fromApplication);
            SendToWindowManager(display, window, "_NET_WM_STATE", add, fullScreen, fromApplication);
            ++fullScreenAsks;
            return;
        }
    }
    // Marked before it is placed, the window may yet land below awesome's bar.
    if (MarkedFullScreen(display, window)) {
        // Honoured, the state is left alone: taken off and put back,
        // weston's does not always come back at the screen's size.
        if (placed || fullScreenAsks > 0) fullScreenOnMap = 0;
        return;
    }
    if (!placed && !CoversTheScreen(display, window)) return;
    if (fullScreenAsks == kMostFullScreenAsks) {
        fullScreenOnMap = 0;
        return;
    }
    SendToWindowManager(display, window, "_NET_WM_STATE", add, fullScreen, fromApplication);
    ++fullScreenAsks;
}

// A toolkit (FLTK, for one) may fix a window that does not resize at its
// size through the size hints, and awesome fits a full-screen window to those
// hints from where its bar pushed it: the window comes out taller by the bar.
// A full-screen window takes the screen's size, so it goes without them.
void DropFixedSize(Display* display, Window window) {
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
    if (hints && XGetWMNormalHints(display, window, hints, &supplied)) {
        hints->flags &= ~(PMinSize | PMaxSize);
        XSetWMNormalHints(display, window, hints);
    }
    if (hints) XFree(hints);
}

// A toolkit (FLTK, for one) may mark borderless windows as kept out of the
// taskbar; the program's main window must stay reachable there.
void KeepInTaskbar(Display* display, Window window) {
    const long remove = 0, fromApplication = 1;
    SendToWindowManager(display, window, "_NET_WM_STATE", remove,
                        static_cast<long>(Intern(display, "_NET_WM_STATE_SKIP_TASKBAR")), fromApplication);
}

// The part of the display the program covers: on the X screen it runs on
// (DISPLAY's screen number, where the toolkit makes its windows), the primary
// monitor, or without one the monitor the pointer is on; the whole screen
// where RandR lists no monitors.
void ScreenOf(Display* display, int& x, int& y, int& w, int& h) {
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    x = y = 0;
    w = DisplayWidth(display, screen);
    h = DisplayHeight(display, screen);
    int eventBase, errorBase, count = 0;
    XRRMonitorInfo* monitors = XRRQueryExtension(display, &eventBase, &errorBase)
                                   ? XRRGetMonitors(display, root, True, &count)
                                   : nullptr;
    const XRRMonitorInfo* chosen = nullptr;
    for (int i = 0; i < count; ++i)
        if (monitors[i].primary) chosen = &monitors[i];
    if (chosen == nullptr && count > 0) {
        Window rootReturn, child;
        int px = 0, py = 0, wx, wy;
        unsigned int buttons;
        XQueryPointer(display, root, &rootReturn, &child, &px, &py, &wx, &wy, &buttons);
        for (int i = 0; i < count && chosen == nullptr; ++i) {
            const XRRMonitorInfo& m = monitors[i];
            if (px >= m.x && px < m.x + m.width && py >= m.y && py < m.y + m.height) chosen = &m;
        }
        if (chosen == nullptr) chosen = &monitors[0];
    }
    if (chosen != nullptr) {
        x = chosen->x;
        y = chosen->y;
        w = chosen->width;
        h = chosen->height;
    }
    if (monitors) XRRFreeMonitors(monitors);
}

// Borderless at the screen's size and, under a window manager, with the
// full-screen state among its initial properties. Some window managers
// (weston's) honour that state only when a window is first mapped with it.
// Without one, a toolkit's full-screen may grab the keyboard (FLTK's does);
// the size is enough.
void PrepareMaximized(Display* display, Toolkit& toolkit, ToolkitWindow* window, bool managed) {
    int x, y, w, h;
    ScreenOf(display, x, y, w, h);
    toolkit.RemoveBorder(window);
    toolkit.Resize(window, x, y, w, h);
    if (managed) toolkit.MakeFullScreen(window);
}

// Without a window manager nobody reads the state now, but one started later
// adopts the window from its properties: full screen, and in the taskbar.
// Under a grab, so that no other client sees the window mapped without them.
void ShowUnmanagedFullScreen(Display* display, Toolkit& toolkit, ToolkitWindow* window) {
    XGrabServer(display);
    toolkit.Show(window);
    Atom fullScreen = Intern(display, "_NET_WM_STATE_FULLSCREEN");
    XChangeProperty(display, toolkit.Id(window), Intern(display, "_NET_WM_STATE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&fullScreen), 1);
    DropFixedSize(display, toolkit.Id(window));
    XUngrabServer(display);
    XFlush(display);
}

// The maximised window follows its screen when RandR changes it: a
// projector plugged in, a VNC view resized. A window manager refits a
// full-screen window itself; without one the window is refitted here. A
// window manager that starts later adopts the window and is asked to give
// it the focus, which it took from the window. The window is kept by its id,
// which the toolkit forgets when the window goes.
Window followed = 0;
int screenChangeEvent = -1;
// The window manager that manages the window, by its check window, and
// whether it has yet to hand the window the focus.
Window adoptedBy = 0;
bool adopting = false;

void CoverScreen(Display* display, Toolkit& toolkit, ToolkitWindow* window) {
    int x, y, w, h;
    ScreenOf(display, x, y, w, h);
    toolkit.Resize(window, x, y, w, h);
    // The toolkit fixes the size hints at the new size again.
    DropFixedSize(display, toolkit.Id(window));
}

void FollowScreen(const XEvent& event) {
    Toolkit* toolkit = SharedToolkit();
    ToolkitWindow* window = followed && toolkit ? toolkit->Find(followed) : nullptr;
    if (window == nullptr || !toolkit->Shown(window)) return;
    Display* display = event.xany.display;
    if (event.type == screenChangeEvent) {
        // Xlib's idea of the screen's size, which ScreenOf falls back on.
        XRRUpdateConfiguration(const_cast<XEvent*>(&event));
        if (!HasWindowManager(display)) CoverScreen(display, *toolkit, window);
        return;
    }
    const Window id = followed;
    // Every window manager marks the windows it manages with WM_STATE (not
    // every one reparents them: mutter leaves a borderless one on the root).
    if (event.type == PropertyNotify && event.xproperty.window == id &&
        event.xproperty.state == PropertyNewValue && event.xproperty.atom == Intern(display, "WM_STATE")) {
        const Window manager = WindowManagerCheck(display);
        if (manager == 0 || manager == adoptedBy) return;
        adoptedBy = manager;
        adopting = true;
        Activate(display, id);
    } else if (event.type == FocusIn && event.xfocus.window == id) {
        adopting = false;
    } else if (event.type == FocusOut && event.xfocus.window == id && adopting &&
               event.xfocus.mode == NotifyNormal) {
        // mutter, still starting, gives the focus to a window of its own
        // after the first request: ask again once it has.
        Activate(display, id);
    }
}

void Follow(Display* display, Toolkit& toolkit, ToolkitWindow* window) {
    static bool watching = false;
    int errorBase;
    if (!watching && XRRQueryExtension(display, &screenChangeEvent, &errorBase)) {
        screenChangeEvent += RRScreenChangeNotify;
        XRRSelectInput(display, DefaultRootWindow(display), RRScreenChangeNotifyMask);
        toolkit.WatchEvents(FollowScreen);
        watching = true;
    }
    followed = toolkit.Id(window);
    adoptedBy = WindowManagerCheck(display);
}

bool IsMaximized(Display* display, Toolkit& toolkit, ToolkitWindow* window) {
    int x, y, w, h;
    ScreenOf(display, x, y, w, h);
    int wx, wy, ww, wh;
    toolkit.Bounds(window, wx, wy, ww, wh);
    return toolkit.Shown(window) && !toolkit.HasBorder(window) && wx == x && wy == y && ww == w && wh == h &&
           (toolkit.IsFullScreen(window) || !HasWindowManager(display));
}

}  // namespace

HWND WindowHandle(ToolkitWindow* window, int command) {
    Toolkit* shared = SharedToolkit();
    if (window == nullptr || shared == nullptr) {
        SetLastError(ErrorInvalidWindow);
        return 0;
    }
    Toolkit& toolkit = *shared;
    if (!toolkit.Shown(window)) {
        Display* display = OpenDisplay();
        if (display == nullptr) return 0;
        // The first map is the one every window manager honours: make it in
        // the window's final form, never at its design size.
        const bool managed = command == SwShowMaximized && HasWindowManager(display);
        if (command == SwShowMaximized) PrepareMaximized(display, toolkit, window, managed);
        if (managed) {
            static bool watching = false;
            if (!watching) toolkit.WatchEvents(AskFullScreenUntilMarked);
            watching = true;
        }
        if (command != SwShowMaximized) {
            toolkit.Show(window);
        } else if (managed) {
            toolkit.Show(window);
            KeepInTaskbar(display, toolkit.Id(window));
            DropFixedSize(display, toolkit.Id(window));
            fullScreenOnMap = toolkit.Id(window);
            Activate(display, toolkit.Id(window));
        } else {
            ShowUnmanagedFullScreen(display, toolkit, window);
            TakeFocus(display, toolkit.Id(window));
        }
        if (command == SwShowMaximized) Follow(display, toolkit, window);
    }
    return toolkit.Id(window);
}

BOOL ShowWindow(HWND handle, int command) {
    Display* display = OpenDisplay();
    if (display == nullptr) return false;
    Toolkit* toolkit = SharedToolkit();
    ToolkitWindow* window = handle && toolkit ? toolkit->Find(handle) : nullptr;
    if (window == nullptr) {
        SetLastError(ErrorInvalidWindow);
        return false;
    }
    if (command != SwShowMaximized || IsMaximized(display, *toolkit, window)) {
        toolkit->Show(window);
        return true;
    }
    // Shown before at another size: the best a running window can do.
    int x, y, w, h;
    ScreenOf(display, x, y, w, h);
    toolkit->RemoveBorder(window);
    toolkit->Resize(window, x, y, w, h);
    toolkit->Show(window);
    if (HasWindowManager(display)) {
        toolkit->MakeFullScreen(window);
        toolkit->Resize(window, x, y, w, h);
    }
    KeepInTaskbar(display, toolkit->Id(window));
    XSync(display, False);
    return true;
}

}  // namespace os
