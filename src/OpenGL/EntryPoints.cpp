// The entry-point table itself: every pointer starts null.
#include "OpenGL/OpenGL.h"

namespace gl {

#define DUNREL_GL_ENTRY(ret, name, params, args) PFN_##name name = nullptr;
#include "OpenGL/gl11_entry_points.inc"
#include "OpenGL/gl12_entry_points.inc"
#include "OpenGL/glu_entry_points.inc"
#undef DUNREL_GL_ENTRY

PFN_glXGetProcAddress glXGetProcAddress = nullptr;

}  // namespace gl
