// SPDX-License-Identifier: MIT
// A real top-level Win32 window for the tests, of a class with its own
// device context, as the form layer makes its windows. OsServices.h comes
// before windows.h, whose macros would rewrite its constants; the tests
// then use the system's names for them.
#pragma once

#include "OsServices.h"
#include "OsWin32.h"

#include <windows.h>

class NativeWindow {
public:
    // Without a frame the client area is the whole window.
    explicit NativeWindow(int width = 64, int height = 48, DWORD style = WS_POPUP) {
        static const ATOM windowClass = [] {
            WNDCLASSA c{};
            c.style = CS_OWNDC;
            c.lpfnWndProc = DefWindowProcA;
            c.hInstance = GetModuleHandleA(nullptr);
            c.lpszClassName = "DunrelTestWindow";
            return RegisterClassA(&c);
        }();
        window_ = CreateWindowExA(0, MAKEINTATOM(windowClass), "test", style | WS_CLIPCHILDREN, 10, 10, width,
                                  height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ::ShowWindow(window_, SW_SHOWNORMAL);
        Pump();
    }
    ~NativeWindow() {
        Pump();
        DestroyWindow(window_);
        Pump();
    }
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND Window() const { return window_; }
    os::HWND Handle() const { return os::WindowHandle(window_); }

    // Wine's X11 driver follows its windows' X state only while the thread
    // handles messages, as a program's loop would.
    static void Pump() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }

private:
    HWND window_;
};
