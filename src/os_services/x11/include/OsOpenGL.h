// SPDX-License-Identifier: MIT
// The system's OpenGL and GLU headers, for their types and constants, and the
// libraries the OpenGL binding loads on this platform.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

namespace os {

constexpr const char* GLLibraryName = "libGL.so.1";
constexpr const char* GLULibraryName = "libGLU.so.1";
// The library's lookup of entry points by name. Mesa's libGL exports every
// entry point itself, so the binding never needs to ask it.
constexpr const char* GLProcAddressName = "glXGetProcAddress";
constexpr bool GLLookUpUnexported = false;

}  // namespace os
