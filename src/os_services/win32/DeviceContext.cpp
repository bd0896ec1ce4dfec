// SPDX-License-Identifier: MIT
// Device contexts: a window's, and memory ones over a bitmap of their own.
#include <vector>

#include "Win32.h"

namespace os {

// The form layer registers its windows with CS_OWNDC, so a window's device
// context stays the same and valid while the window lives; it is not released.
HDC GetDC(HWND window) {
    if (!IsWindow(Native(window))) {
        ::SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return Ours(::GetDC(Native(window)));
}

HDC CreateMemoryDC(int width, int height, int depth) {
    if (width <= 0 || height <= 0 ||
        (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A DIB section takes any of these depths, whatever the screen's; the
    // colour table of a palette depth starts black.
    std::vector<unsigned char> header(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = width;
    info->bmiHeader.biHeight = height;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = static_cast<WORD>(depth);
    info->bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return nullptr;
    ::HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) {
        DWORD code = ::GetLastError();
        DeleteObject(bitmap);
        ::SetLastError(code);
        return nullptr;
    }
    // The bitmap stays selected, and both live until the program ends.
    SelectObject(dc, bitmap);
    return Ours(dc);
}

DWORD GetObjectType(HDC dc) {
    ::SetLastError(0);
    const DWORD type = ::GetObjectType(Native(dc));
    // Not every failure sets a code; the callers raise the last error.
    if (type == 0 && ::GetLastError() == 0) ::SetLastError(ERROR_INVALID_HANDLE);
    return type;
}

}  // namespace os
