// SPDX-License-Identifier: MIT
#include "ChildWindows.h"

#include <FL/x.H>
#include <X11/Xlib.h>

#include <cstdio>

namespace ChildWindows {

std::string Geometry(os::HWND window) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    std::string geometry;
    // Xlib lists children from bottom to top, so Open, which puts each new window above the last,
    // restores the stacking order.
    if (XQueryTree(fl_display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(fl_display, children[i], &a) || a.map_state != IsViewable) continue;
            if (!geometry.empty()) geometry += ',';
            // Positions are relative to the parent and may be negative: x = -5 gives
            // "300x200+-5+10", which the %d in Open reads back.
            geometry += std::to_string(a.width) + "x" + std::to_string(a.height) + "+" + std::to_string(a.x) +
                        "+" + std::to_string(a.y);
        }
        XFree(children);
    }
    return geometry.empty() ? "none" : geometry;
}

bool Open(os::HWND window, const std::string& geometry) {
    if (geometry == "none") return true;
    XSetWindowAttributes attributes{};
    // A window whose visual differs from its parent's needs its own colormap and border pixel, or
    // X answers BadMatch.
    attributes.colormap = fl_colormap;
    size_t at = 0;
    while (at < geometry.size()) {
        unsigned w = 0, h = 0;
        int x = 0, y = 0, used = 0;
        // %n stores the length read and is not among the four conversions.
        if (std::sscanf(geometry.c_str() + at, "%ux%u+%d+%d%n", &w, &h, &x, &y, &used) != 4 || w == 0 ||
            h == 0)
            return false;
        const Window child =
            XCreateWindow(fl_display, window, x, y, w, h, 0, fl_visual->depth, InputOutput, fl_visual->visual,
                          CWColormap | CWBackPixel | CWBorderPixel, &attributes);
        XMapWindow(fl_display, child);
        at += used;
        // For "300x200+10+20,50x60+0+0" used is 13, and stepping over the comma leaves at at 14.
        if (at < geometry.size() && geometry[at++] != ',') return false;
    }
    return true;
}

}  // namespace ChildWindows
