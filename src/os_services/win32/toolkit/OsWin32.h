// SPDX-License-Identifier: MIT
// What the Win32 half offers the form half that makes the program's
// windows, which there are native windows.
#pragma once

#include "OsServices.h"

struct HWND__;  // a Win32 window, as windows.h declares it

namespace os {

// The id of a native window; 0, with the system's invalid-handle error, for
// none. The Win32 form half creates its windows itself, so there is always
// a native window and nothing to show here.
HWND WindowHandle(HWND__* window);

}  // namespace os
