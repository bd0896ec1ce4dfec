// SPDX-License-Identifier: MIT
// Windows: the id of a native window, and showing one maximised and borderless.
#include "Win32.h"

namespace os {

HWND WindowHandle(HWND__* window) {
    if (window == nullptr || !IsWindow(window)) {
        ::SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return reinterpret_cast<HWND>(window);
}

BOOL ShowWindow(HWND handle, int command) {
    ::HWND window = Native(handle);
    if (!IsWindow(window)) {
        ::SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (command == SwShowMaximized) {
        // A maximised window without caption or frame covers the whole
        // screen; the application-window style keeps it in the taskbar.
        LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
        style &= ~static_cast<LONG_PTR>(WS_OVERLAPPEDWINDOW);
        SetWindowLongPtrA(window, GWL_STYLE, style | WS_POPUP);
        SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_APPWINDOW);
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The system's result is the earlier visibility, not success.
    ::ShowWindow(window, command);
    return true;
}

}  // namespace os
