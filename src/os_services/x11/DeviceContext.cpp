// Device contexts: a display and a drawable, kept until the program ends.
#include "X11.h"

namespace os {

bool IsDeviceContext(HDC dc) { return Registry<DeviceContext>::Instance().Holds(dc); }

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
        SetLastError(ERROR_INVALID_WINDOW);
        return nullptr;
    }
    auto dc = std::make_unique<DeviceContext>();
    dc->display = display;
    dc->drawable = window;
    dc->glxDrawable = window;
    dc->kind = OBJ_DC;
    dc->depth = attributes.depth;
    return Registry<DeviceContext>::Instance().Keep(std::move(dc));
}

HDC CreateMemoryDC(int width, int height, int depth) {
    Display* display = OpenDisplay();
    if (display == nullptr) return nullptr;
    Pixmap pixmap = 0;
    {
        XErrorTrap trap(display);
        if (width > 0 && height > 0 && depth > 0)
            pixmap = XCreatePixmap(display, DefaultRootWindow(display), width, height, depth);
        if (trap.Error() != 0) pixmap = 0;
    }
    if (pixmap == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto dc = std::make_unique<DeviceContext>();
    dc->display = display;
    dc->drawable = pixmap;
    dc->kind = OBJ_MEMDC;
    dc->depth = depth;
    return Registry<DeviceContext>::Instance().Keep(std::move(dc));
}

DWORD GetObjectType(HDC dc) {
    if (!IsDeviceContext(dc)) {
        SetLastError(ERROR_INVALID_DC);
        return 0;
    }
    return dc->kind;
}

}  // namespace os
