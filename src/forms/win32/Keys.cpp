// SPDX-License-Identifier: MIT
// Key codes and shift states of Win32 messages.
#include "Win32Glue.h"

namespace forms::win32 {

// The form layer's codes are the virtual-key codes themselves.
Word VirtualKey(WPARAM key) { return key < 256 ? Word(key) : 0; }

TShiftState KeyShiftState() {
    TShiftState s = 0;
    if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
    if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
    if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
    return s;
}

TShiftState MouseShiftState(WPARAM keys, bool doubleClick) {
    TShiftState s = 0;
    if (keys & MK_SHIFT) s |= ssShift;
    if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
    if (keys & MK_CONTROL) s |= ssCtrl;
    if (keys & MK_LBUTTON) s |= ssLeft;
    if (keys & MK_RBUTTON) s |= ssRight;
    if (keys & MK_MBUTTON) s |= ssMiddle;
    if (doubleClick) s |= ssDouble;
    return s;
}

}  // namespace forms::win32
