// SPDX-License-Identifier: MIT
// The entry-point table itself: every pointer starts null.
#include "OpenGL.h"

namespace gl {

#define DUNREL_GL_ENTRY(ret, name, params, args) PFN_##name name = nullptr;
#include "GL11EntryPoints.inc"
#include "GL12EntryPoints.inc"
#include "GLUEntryPoints.inc"
#undef DUNREL_GL_ENTRY

PFN_glXGetProcAddress glXGetProcAddress = nullptr;

}  // namespace gl
