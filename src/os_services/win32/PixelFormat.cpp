// SPDX-License-Identifier: MIT
// Pixel formats: the system's own matching, setting and description.
#include "Win32.h"

namespace os {

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request) {
    if (request == nullptr) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return ::ChoosePixelFormat(Native(dc), reinterpret_cast<const ::PIXELFORMATDESCRIPTOR*>(request));
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* request) {
    return ::SetPixelFormat(Native(dc), format, reinterpret_cast<const ::PIXELFORMATDESCRIPTOR*>(request));
}

int DescribePixelFormat(HDC dc, int format, unsigned size, PIXELFORMATDESCRIPTOR* out) {
    return ::DescribePixelFormat(Native(dc), format, size, reinterpret_cast<::PIXELFORMATDESCRIPTOR*>(out));
}

// A window takes its pixel format after it is made, when its context is
// created; there is no visual to pick before.
void PrepareWindowVisual(const PIXELFORMATDESCRIPTOR&) {}

}  // namespace os
