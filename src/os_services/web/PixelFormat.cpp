// SPDX-License-Identifier: MIT
// Pixel formats: a canvas has one, the default framebuffer of its WebGL 2
// context, asked for opaque, double-buffered and with a depth buffer.
#include "Web.h"

namespace os {

PIXELFORMATDESCRIPTOR CanvasPixelFormat() {
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PfdDrawToWindow | PfdSupportOpenGL | PfdDoubleBuffer;
    pfd.iPixelType = PfdTypeRgba;
    pfd.cColorBits = 24;
    pfd.cRedBits = pfd.cGreenBits = pfd.cBlueBits = 8;
    pfd.cRedShift = 16;
    pfd.cGreenShift = 8;
    pfd.cBlueShift = 0;
    // WebGL promises a depth buffer of at least 16 bits; every browser gives 24.
    pfd.cDepthBits = 24;
    pfd.iLayerType = PfdMainPlane;
    return pfd;
}

// The closest format is the only one, for any request it can serve: RGBA
// on the main plane, drawn to a window.
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request) {
    if (GetObjectType(dc) == 0) return 0;
    if (request == nullptr || request->iPixelType != PfdTypeRgba || request->iLayerType != PfdMainPlane ||
        (request->dwFlags & (PfdDrawToBitmap | PfdStereo)) != 0) {
        SetLastError(ErrorNoPixelFormat);
        return 0;
    }
    return 1;
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
    if (GetObjectType(dc) == 0) return false;
    if (format != 1) {
        SetLastError(ErrorInvalidPixelFormat);
        return false;
    }
    dc->format = format;
    return true;
}

int DescribePixelFormat(HDC dc, int format, unsigned size, PIXELFORMATDESCRIPTOR* out) {
    if (GetObjectType(dc) == 0) return 0;
    if (format != 1 || out == nullptr || size < sizeof *out) {
        SetLastError(ErrorInvalidPixelFormat);
        return 0;
    }
    *out = CanvasPixelFormat();
    return 1;
}

}  // namespace os
