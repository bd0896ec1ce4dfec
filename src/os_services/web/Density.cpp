// SPDX-License-Identifier: MIT
// The page's density: devicePixelRatio device pixels per CSS pixel, and a
// CSS pixel is a 96-dpi screen's.
#include <emscripten/html5.h>

#include "OsServices.h"

namespace os {

double DesktopDpi() { return 96.0 * emscripten_get_device_pixel_ratio(); }

}  // namespace os
