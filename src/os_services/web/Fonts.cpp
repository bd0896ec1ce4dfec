// SPDX-License-Identifier: MIT
// The page loads its fonts before the program starts (index.html waits for
// them), so that there is nothing to read here, and none to miss.
#include "OsServices.h"

namespace os {

void StartReadingFonts() {}
void RaiseUnlessFontsFound() {}

}  // namespace os
