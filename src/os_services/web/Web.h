// SPDX-License-Identifier: MIT
// Inside the browser half: its objects behind the opaque handles.
#pragma once

#include <emscripten/html5.h>

#include <string>

#include "OsOpenGL.h"
#include "OsServices.h"
#include "Palettes.h"
#include "Registry.h"

namespace os {

struct DeviceContext {
    std::string canvas;  // the CSS selector of the canvas it draws into
    int format = 0;      // the pixel format set, 0 for none yet
    HPALETTE palette = nullptr;
};

struct RenderingContext {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle;
};

bool IsDeviceContext(HDC dc);

// The one pixel format WebGL 2 gives a canvas, as Windows would describe it.
PIXELFORMATDESCRIPTOR CanvasPixelFormat();

}  // namespace os
