// SPDX-License-Identifier: MIT
// The calling thread's last error and its text, kept by the program itself
// on halves whose system keeps none.
#include "LastError.h"

namespace os {

namespace {

thread_local DWORD lastCode = 0;
thread_local std::string lastText;  // the failing call's own text, if it had one

// The texts of the codes every such half shares; empty for the rest.
std::string SharedText(DWORD code) {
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
    default: return std::string();
    }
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
    std::string text = SharedText(code);
    return text.empty() ? HalfErrorText(code) : text;
}

}  // namespace os
