// SPDX-License-Identifier: MIT
// The FLTK half's native part of a control, and conversions between the
// form layer's values and FLTK's. Form layer and its tests only.
#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl_Group.H>

#include <memory>
#include <vector>

#include "Classes.h"
#include "Control.h"
#include "Graphics.h"
#include "OsServices.h"

class Fl_Window;

// The FLTK releases whose internals this half was checked against: 1.3.8
// (Debian 12) and 1.3.11 (Debian 13), whose headers and library agree on
// what the half relies on. Each use of a protected member, an overridden
// library function or a copied internal table fences itself with this
// check, which stops the build on another release until that use is
// checked again and the range widened.
#define DUNREL_FLTK_CHECKED (FL_API_VERSION >= 10308 && FL_API_VERSION <= 10311)

namespace forms {

class TForm;

struct NativeControl {
    Fl_Widget* widget;  // owned: deleted with the control
    Fl_Group* group;    // where children's widgets go; null for a control that takes none
};

namespace fltk {

inline std::unique_ptr<NativeControl> Native(Fl_Widget* widget, Fl_Group* group = nullptr) {
    return std::make_unique<NativeControl>(NativeControl{widget, group});
}
// A group's children are its own.
inline std::unique_ptr<NativeControl> NativeGroup(Fl_Group* group) { return Native(group, group); }
inline Fl_Widget* Widget(const TControl& control) { return control.Native().widget; }
Fl_Window* Window(const TForm& form);
// The native id of the window, shown first as `command` says (os::SwShowNormal
// or os::SwShowMaximized) when it is not shown yet; 0 for null. Linking it
// shares FLTK's display with the OS layer.
os::HWND NativeHandle(Fl_Window* window, int command);

Fl_Color Color(TColor color);
Fl_Font Face(const TFont& font);
// The font's size in the device's pixels.
Fl_Fontsize Size(const TFont& font);
// A thin raised box and a plain border box whose edges are a design pixel
// wide in the device's pixels; FLTK's own where that is one.
Fl_Boxtype RaisedBox();
Fl_Boxtype BorderBox();

// The code of an FLTK key (Fl::event_key()); 0 for a key without one.
Word VirtualKey(int fltkKey);
// The shift state of an FLTK event state (Fl::event_state()).
TShiftState ShiftState(int fltkState, bool doubleClick = false);

}  // namespace fltk
}  // namespace forms
