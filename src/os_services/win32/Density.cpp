// SPDX-License-Identifier: MIT
// The screen's density on Windows: what a DPI-aware program's screen device
// context reports (an unaware one is told 96 and stretched by the system).
#include "Win32.h"

namespace os {

double DesktopDpi() {
    ::HDC screen = ::GetDC(nullptr);
    if (screen == nullptr) return 0;
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 0;
}

}  // namespace os
