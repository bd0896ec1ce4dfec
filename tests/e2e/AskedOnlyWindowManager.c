// SPDX-License-Identifier: MIT
// A window manager that ignores the states a window is first mapped with and
// makes it full screen only when asked by a message once it is mapped. It
// maps a window where the window put itself and marks it with no state, as
// mutter under Wayland was seen to do with a window already at the screen's
// size. It follows the EWMH just far enough for that.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>

static Atom netWmState, fullScreen;

// A window may go before its requests are served.
static int IgnoreError(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

static void SetStates(Display* display, Window window, int full) {
    XChangeProperty(display, window, netWmState, XA_ATOM, 32, PropModeReplace, (unsigned char*)&fullScreen,
                    full ? 1 : 0);
}

static void Manage(Display* display, Window window) {
    Atom wmState = XInternAtom(display, "WM_STATE", False);
    long normal[2] = {NormalState, None};
    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace, (unsigned char*)normal, 2);
    SetStates(display, window, 0);
    XMapWindow(display, window);
}

static void ChangeStates(Display* display, const XClientMessageEvent* message) {
    if ((Atom)message->data.l[1] != fullScreen && (Atom)message->data.l[2] != fullScreen) return;
    const long remove = 0, add = 1;
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = NULL;
    int full = 0;
    if (XGetWindowProperty(display, message->window, netWmState, 0, 1, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        count == 1)
        full = *(Atom*)data == fullScreen;
    if (data) XFree(data);
    full = message->data.l[0] == add ? 1 : message->data.l[0] == remove ? 0 : !full;
    if (full) {
        Screen* screen = DefaultScreenOfDisplay(display);
        XMoveResizeWindow(display, message->window, 0, 0, WidthOfScreen(screen), HeightOfScreen(screen));
    }
    SetStates(display, message->window, full);
}

static void Configure(Display* display, const XConfigureRequestEvent* request) {
    XWindowChanges changes = {
        request->x,     request->y,     request->width, request->height, request->border_width,
        request->above, request->detail};
    XConfigureWindow(display, request->window, (unsigned)request->value_mask, &changes);
}

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    XSetErrorHandler(IgnoreError);
    netWmState = XInternAtom(display, "_NET_WM_STATE", False);
    fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(display, False);

    // Announced only once it holds the redirect, so a client that sees the
    // check window is managed.
    Window check = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    Atom checkAtom = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    XChangeProperty(display, check, checkAtom, XA_WINDOW, 32, PropModeReplace, (unsigned char*)&check, 1);
    Atom supported[2] = {netWmState, fullScreen};
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32,
                    PropModeReplace, (unsigned char*)supported, 2);
    XChangeProperty(display, root, checkAtom, XA_WINDOW, 32, PropModeReplace, (unsigned char*)&check, 1);
    XFlush(display);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapRequest) Manage(display, event.xmaprequest.window);
        if (event.type == ConfigureRequest) Configure(display, &event.xconfigurerequest);
        if (event.type == ClientMessage && event.xclient.message_type == netWmState)
            ChangeStates(display, &event.xclient);
        XFlush(display);
    }
}
