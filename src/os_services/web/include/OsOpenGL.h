// SPDX-License-Identifier: MIT
// The OpenGL and GLU headers, for their types and constants, and the
// libraries the OpenGL binding loads in a page: the page's own, over WebGL 2.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include "OsServices.h"

namespace os {

// The built-in library answers every entry point the program calls by its
// name: its lookup is never needed.
constexpr GLLibraryNames GLLibraries{"webgl2-opengl", "webgl2-glu", "glXGetProcAddress", false};

}  // namespace os
