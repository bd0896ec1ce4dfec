// SPDX-License-Identifier: MIT
// The screen's density on Windows. A program that has not said it is
// DPI-aware is told 96 and stretched by the system as a bitmap, blurred; so
// the program says it first, per monitor (v2) where the system knows that,
// else system-wide. The application manifest says the same; whichever
// comes first counts, and the call fails harmlessly after the manifest.
#include "Win32.h"

namespace os {

namespace {

void DeclareDpiAware() {
    HMODULE user32 = GetModuleHandleA("user32.dll");
    using SetContext = BOOL(WINAPI*)(HANDLE);
    auto setContext = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
    const HANDLE perMonitorV2 = reinterpret_cast<HANDLE>(-4);  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (setContext && setContext(perMonitorV2)) return;
    SetProcessDPIAware();
}

}  // namespace

double DesktopDpi() {
    DeclareDpiAware();
    ::HDC screen = ::GetDC(nullptr);
    if (screen == nullptr) return 0;
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 0;
}

}  // namespace os
