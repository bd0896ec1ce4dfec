// SPDX-License-Identifier: MIT
// Run-time binding of OpenGL 1.1 and GLU: the process-wide entry-point table,
// library loading and the creation of a rendering context for a device context.
// Every OpenGL and GLU call of the program goes through gl::<name>; the system
// headers are included for their types and constants only.
#pragma once

#include <cstdint>

#include "OsOpenGL.h"
#include "OsServices.h"

namespace gl {

#define DUNREL_GL_ENTRY(ret, name, params, args) \
    using PFN_##name = ret(GLAPIENTRY*) params;  \
    extern PFN_##name name;
#include "GL11EntryPoints.inc"
#include "GL12EntryPoints.inc"
#include "GLUEntryPoints.inc"
#undef DUNREL_GL_ENTRY

// The platform's extension lookup, in the place wglGetProcAddress has on Windows.
using PFN_glXGetProcAddress = void (*(*)(const GLubyte*))();
extern PFN_glXGetProcAddress glXGetProcAddress;

}  // namespace gl

namespace OpenGL {

extern os::HMODULE GLHandle;
extern os::HMODULE GLUHandle;

enum ContextOption : std::uint8_t { DoubleBuffered = 1, GdiCompatible = 2, Stereo = 4 };
using ContextOptions = std::uint8_t;  // a set of ContextOption bits

// The platform's libraries, as its OS half names them.
extern const char* const DefaultGLName;
extern const char* const DefaultGLUName;

bool LoadGLLibraries(const char* GLName, const char* GLUName);
bool EnsureGLLoaded();
void UnloadGL();
void ResolveGLEntryPoints();
void ClearGLEntryPoints();

// The descriptor CreateGLContext asks for (its steps 1, 3 and 4; the drawable
// kind is added from the device context). Also used to pick the visual that
// windows are created with, since on X11 that is fixed at window creation.
os::PIXELFORMATDESCRIPTOR DescribeRequest(ContextOptions Options, int ColorBits, int StencilBits,
                                          int AccumBits, int AuxBuffers, int Layer);

// Throws os::EOSError carrying the last error on any failure.
os::HGLRC CreateGLContext(os::HDC DC, ContextOptions Options, int ColorBits, int StencilBits, int AccumBits,
                          int AuxBuffers, int Layer);

void BuildLogicalPalette(os::HDC DC, const os::PIXELFORMATDESCRIPTOR& PixelFormat);

}  // namespace OpenGL
