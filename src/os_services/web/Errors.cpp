// SPDX-License-Identifier: MIT
// The last error and its text. The page has one thread.
#include "Web.h"

namespace os {

namespace {

DWORD lastCode = 0;
std::string lastText;  // the failing call's own text, if it had one

std::string StandardText(DWORD code) {
    switch (code) {
    case ErrorInvalidDc: return Translate("The handle is not a valid device context.");
    case ErrorLibraryNotLoaded: return Translate("The library could not be loaded.");
    case ErrorNoPixelFormat: return Translate("No pixel format matches the request.");
    case ErrorPixelFormatNotSettable:
        return Translate("The pixel format cannot be set on this device context.");
    case ErrorContextNotCreated: return Translate("The OpenGL rendering context could not be created.");
    case ErrorInvalidPalette: return Translate("The palette is not valid.");
    case ErrorInvalidWindow: return Translate("The handle is not a window of this program.");
    case ErrorInvalidPixelFormat: return Translate("The pixel format is not valid.");
    case ErrorInvalidContext: return Translate("The rendering context is not valid for this device context.");
    case ErrorInvalidParameter: return Translate("The parameter is incorrect.");
    case ErrorNoWebGL2:
        return Translate(
            "This browser gives the page no WebGL 2, which the program draws with. Turn on WebGL or "
            "hardware acceleration in the browser's settings, or open the page in another browser.");
    default: break;
    }
    return Translate("The browser reported an error the program does not know.");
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
