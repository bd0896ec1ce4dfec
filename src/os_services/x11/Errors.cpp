// SPDX-License-Identifier: MIT
// The calling thread's last error and its text.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

#include "X11.h"

namespace os {

namespace {

thread_local DWORD lastCode = 0;
thread_local std::string lastText;  // the failing call's own text, if it had one

// The display that DISPLAY names, quoted; empty when none is named.
std::string NamedDisplay() {
    const char* name = std::getenv("DISPLAY");
    return name == nullptr || *name == '\0' ? std::string() : std::string("\"") + name + "\"";
}

std::string DisplayProblem() {
    const std::string name = NamedDisplay();
    if (name.empty())
        return "Cannot open the X display: DISPLAY is not set. Run the program inside an X session or set "
               "DISPLAY to a running X server.";
    return "Cannot open the X display " + name +
           ": no X server answers there. Start the server, or set DISPLAY to one that runs.";
}

}  // namespace

std::string DisplayRefused(DisplayRefusal why, const std::string& detail) {
    const std::string name = NamedDisplay();
    switch (why) {
    case DisplayRefusal::NotAuthorised:
        return "The X server " + name + " refuses the connection (" + detail +
               "). Set XAUTHORITY to that server's authority file, or ask its owner for access.";
    case DisplayRefusal::NoResources:
        return "Cannot open the X display " + name + ": the program has no resources left for it (" +
               detail + ").";
    case DisplayRefusal::NoServer: break;
    }
    return DisplayProblem();
}

namespace {

std::string StandardText(DWORD code) {
    switch (code) {
    case ERROR_NO_DISPLAY: return DisplayProblem();
    case ERROR_INVALID_DC: return "The handle is not a valid device context.";
    case ERROR_LIBRARY_NOT_LOADED: return "The library could not be loaded.";
    case ERROR_NO_GLX: return "The X display does not support OpenGL (no GLX extension).";
    case ERROR_NO_PIXEL_FORMAT: return "No pixel format matches the request.";
    case ERROR_PIXEL_FORMAT_NOT_SETTABLE: return "The pixel format cannot be set on this device context.";
    case ERROR_CONTEXT_NOT_CREATED: return "The OpenGL rendering context could not be created.";
    case ERROR_INVALID_PALETTE: return "The palette is not valid.";
    case ERROR_INVALID_WINDOW: return "The handle is not a window of this program.";
    case ERROR_INVALID_PIXEL_FORMAT: return "The pixel format is not valid.";
    case ERROR_INVALID_CONTEXT: return "The rendering context is not valid for this device context.";
    case ERROR_INVALID_PARAMETER: return "The parameter is incorrect.";
    case ERROR_NO_FONTS:
        return "No fonts were found: fontconfig lists none. Install a font package (fonts-liberation) or "
               "mend the fontconfig configuration.";
    default: break;
    }
    char buffer[256];
    // The GNU strerror_r returns its text, not always in the buffer.
    return strerror_r(static_cast<int>(code), buffer, sizeof buffer);
}

}  // namespace

DWORD GetLastError() { return lastCode; }

void SetLastError(DWORD code) {
    lastCode = code;
    lastText.clear();
}

void SetLastError(DWORD code, std::string text) {
    lastCode = code;
    lastText = std::move(text);
}

std::string SysErrorMessage(DWORD code) {
    if (code == lastCode && !lastText.empty()) return lastText;
    return StandardText(code);
}

}  // namespace os
