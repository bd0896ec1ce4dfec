// SPDX-License-Identifier: MIT
// The system's millisecond tick counter and sleep.
#include "SystemClock.h"
#include "Win32.h"

namespace os {

DWORD SystemTicks() { return ::GetTickCount(); }

void SystemSleep(DWORD milliseconds) { ::Sleep(milliseconds); }

}  // namespace os
