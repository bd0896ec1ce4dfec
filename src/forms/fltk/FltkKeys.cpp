// SPDX-License-Identifier: MIT
#include <FL/Enumerations.H>

#include "FltkGlue.h"
#include "KeyCodes.h"

namespace forms::fltk {

// Turns FLTK's key codes and its event state bits into the key codes and shift flags that the form
// layer's handlers take. The form window calls both functions while it dispatches an event, and a
// key that comes out as 0 reaches no OnKeyDown or OnKeyUp.
Word VirtualKey(int key) {
    // Both ranges are consecutive, so an offset is enough: FL_F + 5 becomes VK_F1 + 4, and keypad
    // '7' becomes VK_NUMPAD0 + 7.
    if (key >= FL_F + 1 && key <= FL_F + 24) return Word(VK_F1 + key - (FL_F + 1));
    if (key >= FL_KP + '0' && key <= FL_KP + '9') return Word(VK_NUMPAD0 + key - (FL_KP + '0'));
    switch (key) {
    case FL_BackSpace: return VK_BACK;
    case FL_Tab: return VK_TAB;
    case FL_Enter:
    case FL_KP_Enter: return VK_RETURN;
    case FL_Shift_L:
    case FL_Shift_R: return VK_SHIFT;
    case FL_Control_L:
    case FL_Control_R: return VK_CONTROL;
    case FL_Alt_L:
    case FL_Alt_R: return VK_MENU;
    case FL_Pause: return VK_PAUSE;
    case FL_Caps_Lock: return VK_CAPITAL;
    case FL_Escape: return VK_ESCAPE;
    case FL_Page_Up: return VK_PRIOR;
    case FL_Page_Down: return VK_NEXT;
    case FL_End: return VK_END;
    case FL_Home: return VK_HOME;
    case FL_Left: return VK_LEFT;
    case FL_Up: return VK_UP;
    case FL_Right: return VK_RIGHT;
    case FL_Down: return VK_DOWN;
    case FL_Print: return VK_SNAPSHOT;
    case FL_Insert: return VK_INSERT;
    case FL_Delete: return VK_DELETE;
    case FL_Meta_L: return VK_LWIN;
    case FL_Meta_R: return VK_RWIN;
    case FL_Menu: return VK_APPS;
    case FL_KP + '*': return VK_MULTIPLY;
    case FL_KP + '+': return VK_ADD;
    case FL_KP + '-': return VK_SUBTRACT;
    case FL_KP + '.': return VK_DECIMAL;
    case FL_KP + '/': return VK_DIVIDE;
    case FL_Num_Lock: return VK_NUMLOCK;
    case FL_Scroll_Lock: return VK_SCROLL;
    default: return CharacterKey(key);
    }
}

TShiftState ShiftState(int state, bool doubleClick) {
    TShiftState s = 0;
    if (state & FL_SHIFT) s |= ssShift;
    if (state & FL_ALT) s |= ssAlt;
    if (state & FL_CTRL) s |= ssCtrl;
    if (state & FL_BUTTON1) s |= ssLeft;
    // FLTK numbers the middle button 2 and the right one 3.
    if (state & FL_BUTTON3) s |= ssRight;
    if (state & FL_BUTTON2) s |= ssMiddle;
    // The state bits hold no click count, so the caller passes the double click in.
    if (doubleClick) s |= ssDouble;
    return s;
}

}  // namespace forms::fltk
