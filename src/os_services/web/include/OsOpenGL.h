// SPDX-License-Identifier: MIT
// The OpenGL and GLU headers, for their types and constants, and the
// libraries the OpenGL binding loads in a page: the page's own, over WebGL 2.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

namespace os {

constexpr const char* GLLibraryName = "webgl2-opengl";
constexpr const char* GLULibraryName = "webgl2-glu";
// The built-in library answers every entry point the program calls by its
// name; it has no lookup of its own beside that.
constexpr const char* GLProcAddressName = "glXGetProcAddress";
constexpr bool GLLookUpUnexported = false;

}  // namespace os
