// SPDX-License-Identifier: MIT
// The X child windows a GL window's picture is clipped around, written the
// way the bare loop's --windows reads them back.
#pragma once

#include <string>

#include "OsServices.h"

namespace ChildWindows {

// "WxH+X+Y,..." for each mapped child of the window, or "none".
std::string Geometry(os::HWND window);

// Plain child windows of that geometry over the window, drawing nothing;
// false on a geometry it cannot read.
bool Open(os::HWND window, const std::string& geometry);

}  // namespace ChildWindows
