// SPDX-License-Identifier: MIT
// The application object's settings that a page takes from itself.
#include "Application.h"

namespace forms {

// A page is grouped and named by its own title.
void TApplication::SetWindowClass(const std::string&) {}
// The page's icon is a file beside it (dunrel.png).
void TApplication::SetIcon(const unsigned char*, std::size_t) {}

}  // namespace forms
