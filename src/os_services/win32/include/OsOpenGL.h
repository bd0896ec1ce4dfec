// SPDX-License-Identifier: MIT
// The system's OpenGL and GLU headers, for their types and constants, and the
// libraries the OpenGL binding loads on this platform.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

typedef void(GLAPIENTRY* _GLUfuncptr)();  // Mesa's name for the callback type GLU takes

namespace os {

constexpr const char* GLLibraryName = "opengl32.dll";
constexpr const char* GLULibraryName = "glu32.dll";
// The library's lookup of entry points by name: opengl32.dll exports OpenGL
// 1.1 only, and answers for the rest, for the current context.
constexpr const char* GLProcAddressName = "wglGetProcAddress";
constexpr bool GLLookUpUnexported = true;

}  // namespace os
