// SPDX-License-Identifier: MIT
// Windows: each is a canvas of the page, which the form layer's half makes
// and sizes to the viewport; there is nothing else to show.
#include <emscripten/html5.h>

#include "OsWeb.h"
#include "Web.h"

namespace os {

std::string CanvasElementId(HWND window) {
    return window == 0 ? std::string() : "dunrel-window-" + std::to_string(window);
}

std::string CanvasSelector(HWND window) { return "#" + CanvasElementId(window); }

namespace {

bool CanvasExists(HWND window) {
    if (window == 0) return false;
    int width = 0, height = 0;
    return emscripten_get_canvas_element_size(CanvasSelector(window).c_str(), &width, &height) ==
           EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace

// The form layer's half lays a maximised window over the whole viewport
// when it makes it, so it is already as this call would leave it.
BOOL ShowWindow(HWND window, int) {
    if (!CanvasExists(window)) {
        SetLastError(ErrorInvalidWindow);
        return false;
    }
    return true;
}

// The page's drawables are its canvases; a program that draws into memory
// has nothing to draw into here.
HDC CreateMemoryDC(int, int, int) {
    SetLastError(ErrorInvalidParameter);
    return nullptr;
}

// The visual is the canvas's and is chosen with its context.
void PrepareWindowVisual(const PIXELFORMATDESCRIPTOR&) {}

}  // namespace os
