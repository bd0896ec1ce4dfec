// SPDX-License-Identifier: MIT
// Rendering contexts: create for a layer plane, make current, swap.
#include "Win32.h"

namespace os {

HGLRC wglCreateLayerContext(HDC dc, int layerPlane) {
    return Ours(::wglCreateLayerContext(Native(dc), layerPlane));
}

BOOL wglMakeCurrent(HDC dc, HGLRC context) { return ::wglMakeCurrent(Native(dc), Native(context)); }

BOOL SwapBuffers(HDC dc) { return ::SwapBuffers(Native(dc)); }

}  // namespace os
