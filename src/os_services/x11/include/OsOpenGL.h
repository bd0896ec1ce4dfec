// SPDX-License-Identifier: MIT
// The system's OpenGL and GLU headers, for their types and constants, and the
// libraries the OpenGL binding loads on this platform.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include "OsServices.h"

namespace os {

// Mesa's libGL exports every entry point itself: its lookup is never needed.
constexpr GLLibraryNames GLLibraries{"libGL.so.1", "libGLU.so.1", "glXGetProcAddress", false};

}  // namespace os
