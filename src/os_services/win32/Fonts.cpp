// SPDX-License-Identifier: MIT
// GDI always has a font to give, and opens it at once: nothing to read ahead.
#include "OsServices.h"

namespace os {

void StartReadingFonts() {}

void RaiseUnlessFontsFound() {}

}  // namespace os
