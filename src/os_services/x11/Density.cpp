// SPDX-License-Identifier: MIT
// The screen's density as desktops publish it on X11: the Xft.dpi resource
// that GTK, Qt and Xft read, from the server's resource database.
#include <X11/Xresource.h>

#include <charconv>
#include <cstring>
#include <string_view>

#include "X11.h"

namespace os {

double DesktopDpi() {
    Display* display = OpenDisplay();
    if (display == nullptr) return 0;
    const char* resources = XResourceManagerString(display);
    if (resources == nullptr) return 0;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    char* type = nullptr;
    XrmValue value{};
    double dpi = 0;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        std::string_view text(value.addr, strnlen(value.addr, value.size));
        double parsed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc() && end == text.data() + text.size() && parsed > 0) dpi = parsed;
    }
    XrmDestroyDatabase(database);
    return dpi;
}

}  // namespace os
