// Conversions between the form layer's values and FLTK's. Form layer only.
#pragma once

#include <FL/Enumerations.H>

#include "Graphics.h"

namespace forms::fltk {

Fl_Color Color(TColor color);
Fl_Font Face(const TFont& font);
Fl_Fontsize Size(const TFont& font);

}  // namespace forms::fltk
