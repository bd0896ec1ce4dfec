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

std::string DisplayProblem() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        return Translate(
            "Cannot open the X display: DISPLAY is not set. Run the program inside an X "
            "session or set DISPLAY to a running X server.");
    std::string text = Translate(
        "Cannot open the X display \"%s\": no X server answers there, or it "
        "refuses the connection. Start the server, or set DISPLAY (and "
        "XAUTHORITY) to one that this user may use.");
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

std::string StandardText(DWORD code) {
    switch (code) {
    case ERROR_NO_DISPLAY: return DisplayProblem();
    case ERROR_INVALID_DC: return Translate("The handle is not a valid device context.");
    case ERROR_LIBRARY_NOT_LOADED: return Translate("The library could not be loaded.");
    case ERROR_NO_GLX: return Translate("The X display does not support OpenGL (no GLX extension).");
    case ERROR_NO_PIXEL_FORMAT: return Translate("No pixel format matches the request.");
    case ERROR_PIXEL_FORMAT_NOT_SETTABLE:
        return Translate("The pixel format cannot be set on this device context.");
    case ERROR_CONTEXT_NOT_CREATED: return Translate("The OpenGL rendering context could not be created.");
    case ERROR_INVALID_PALETTE: return Translate("The palette is not valid.");
    case ERROR_INVALID_WINDOW: return Translate("The handle is not a window of this program.");
    case ERROR_INVALID_PIXEL_FORMAT: return Translate("The pixel format is not valid.");
    case ERROR_INVALID_CONTEXT:
        return Translate("The rendering context is not valid for this device context.");
    case ERROR_INVALID_PARAMETER: return Translate("The parameter is incorrect.");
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
