// SPDX-License-Identifier: MIT
// Device contexts: a canvas of the page, kept until the program ends.
#include "OsWeb.h"
#include "Web.h"

namespace os {

bool IsDeviceContext(HDC dc) { return Registry<DeviceContext>::Instance().Holds(dc); }

HDC GetDC(HWND window) {
    if (!ShowWindow(window, SwShowNormal)) return nullptr;
    auto dc = std::make_unique<DeviceContext>();
    dc->canvas = CanvasSelector(window);
    return Registry<DeviceContext>::Instance().Keep(std::move(dc));
}

DWORD GetObjectType(HDC dc) {
    if (!IsDeviceContext(dc)) {
        SetLastError(ErrorInvalidDc);
        return 0;
    }
    return ObjDc;
}

}  // namespace os
