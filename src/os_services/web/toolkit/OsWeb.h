// SPDX-License-Identifier: MIT
// What the browser half shares with the form layer's half above it: a
// window is a canvas element of the page, and its native id names it.
#pragma once

#include <string>

#include "OsServices.h"

namespace os {

// The page element id of the canvas with the native id `window`
// ("dunrel-window-1" for 1); empty for 0.
std::string CanvasElementId(HWND window);
// The CSS selector of that canvas, as Emscripten's canvas calls take it.
std::string CanvasSelector(HWND window);

}  // namespace os
