// SPDX-License-Identifier: MIT
// The system's OpenGL and GLU headers, for their types and constants, and the
// libraries the OpenGL binding loads on this platform.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include "OsServices.h"

typedef void(GLAPIENTRY* _GLUfuncptr)();  // Mesa's name for the callback type GLU takes

namespace os {

// opengl32.dll exports OpenGL 1.1 only, and its lookup answers for the rest,
// for the current context.
constexpr GLLibraryNames GLLibraries{"opengl32.dll", "glu32.dll", "wglGetProcAddress", true};

}  // namespace os
