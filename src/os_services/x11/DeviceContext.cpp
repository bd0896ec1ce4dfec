// SPDX-License-Identifier: MIT
// Device contexts: a display and a drawable, kept until the program ends.
#include "X11.h"

namespace os {

// Makes device contexts for windows and for off-screen pixmaps, and hands them out as handles that
// the registry keeps. GetDC and CreateMemoryDC take the display from OpenDisplay, put their
// request to the server inside an XErrorTrap, and register a context only once that has succeeded.
// GetObjectType asks the registry about a handle before it reads through it.
bool IsDeviceContext(HDC dc) { return Registry<DeviceContext>::Instance().Holds(dc); }

namespace {

HDC NewDeviceContext(Display* display, Drawable drawable, DWORD kind, int depth) {
    auto dc = std::make_unique<DeviceContext>();
    dc->display = display;
    dc->drawable = drawable;
    dc->kind = kind;
    dc->depth = depth;
    return Registry<DeviceContext>::Instance().Keep(std::move(dc));
}

}  // namespace

HDC GetDC(HWND window) {
    Display* display = OpenDisplay();
    if (display == nullptr) return nullptr;
    XWindowAttributes attributes;
    Status ok;
    {
        XErrorTrap trap(display);
        ok = window != 0 && XGetWindowAttributes(display, window, &attributes);
        if (trap.Error() != 0) ok = 0;
    }
    if (!ok) {
        SetLastError(ErrorInvalidWindow);
        return nullptr;
    }
    HDC dc = NewDeviceContext(display, window, ObjDc, attributes.depth);
    dc->glxDrawable = window;  // a window draws through GLX as itself
    return dc;
}

HDC CreateMemoryDC(int width, int height, int depth) {
    Display* display = OpenDisplay();
    if (display == nullptr) return nullptr;
    Pixmap pixmap = 0;
    {
        XErrorTrap trap(display);
        // Xlib takes the sizes as unsigned, so a negative one would reach it as a huge number.
        if (width > 0 && height > 0 && depth > 0)
            pixmap = XCreatePixmap(display, DefaultRootWindow(display), width, height, depth);
        // XCreatePixmap returns an id before the server has answered. Error() syncs, so a refusal
        // is known before the id is used.
        if (trap.Error() != 0) pixmap = 0;
    }
    if (pixmap == 0) {
        SetLastError(ErrorInvalidParameter);
        return nullptr;
    }
    return NewDeviceContext(display, pixmap, ObjMemDc, depth);
}

DWORD GetObjectType(HDC dc) {
    if (!IsDeviceContext(dc)) {
        SetLastError(ErrorInvalidDc);
        return 0;
    }
    return dc->kind;
}

}  // namespace os
