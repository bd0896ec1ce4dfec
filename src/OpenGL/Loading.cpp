// SPDX-License-Identifier: MIT
// Loading and releasing the OpenGL and GLU libraries, and the unit's
// shut-down.
#include "OpenGL.h"

#include <cstring>

namespace OpenGL {

os::HMODULE GLHandle = nullptr;
os::HMODULE GLUHandle = nullptr;

const char* const DefaultGLName = os::GLLibraries.gl;
const char* const DefaultGLUName = os::GLLibraries.glu;

namespace {

template <typename F>
void Resolve(os::HMODULE library, F& entry, const char* name) {
    entry = reinterpret_cast<F>(os::GetProcAddress(library, name));
}

template <typename F>
void ResolveGL(F& entry, const char* name) {
    Resolve(GLHandle, entry, name);
    if (entry == nullptr && os::GLLibraries.lookUpUnexported && gl::glXGetProcAddress != nullptr)
        entry = reinterpret_cast<F>(gl::glXGetProcAddress(reinterpret_cast<const GLubyte*>(name)));
}

// At exit, after the window and the render thread are gone, the release.
struct UnitLifetime {
    ~UnitLifetime() { UnloadGL(); }
} lifetime;

// The first entry point the program calls that the libraries left null.
const char* MissingCalledEntry() {
#define DUNREL_CALLED(name) \
    if (gl::name == nullptr) return #name;
#include "CalledEntryPoints.inc"
#undef DUNREL_CALLED
    return nullptr;
}

void ReleaseBoth() {
    if (GLHandle) os::FreeLibrary(GLHandle);
    if (GLUHandle) os::FreeLibrary(GLUHandle);
    GLHandle = nullptr;
    GLUHandle = nullptr;
}

}  // namespace

void ResolveGLEntryPoints() {
    Resolve(GLHandle, gl::glXGetProcAddress, os::GLLibraries.procAddress);
#define DUNREL_GL_ENTRY(ret, name, params, args) ResolveGL(gl::name, #name);
#include "GL11EntryPoints.inc"
#include "GL12EntryPoints.inc"
#undef DUNREL_GL_ENTRY
#define DUNREL_GL_ENTRY(ret, name, params, args) Resolve(GLUHandle, gl::name, #name);
#include "GLUEntryPoints.inc"
#undef DUNREL_GL_ENTRY
}

void ClearGLEntryPoints() {
#define DUNREL_GL_ENTRY(ret, name, params, args) gl::name = nullptr;
#include "GL11EntryPoints.inc"
#include "GL12EntryPoints.inc"
#include "GLUEntryPoints.inc"
#undef DUNREL_GL_ENTRY
    gl::glXGetProcAddress = nullptr;
}

void UnloadGL() {
    ReleaseBoth();
    ClearGLEntryPoints();
}

bool LoadGLLibraries(const char* GLName, const char* GLUName) {
    UnloadGL();
    GLHandle = os::LoadLibraryA(GLName);
    GLUHandle = os::LoadLibraryA(GLUName);
    if (GLHandle && GLUHandle) {
        ResolveGLEntryPoints();
        const char* missing = MissingCalledEntry();
        if (missing == nullptr) return true;
        // As unusable as a library that is not there: the program would call
        // the null entry.
        const bool inGLU = std::strncmp(missing, "glu", 3) == 0;
        os::SetLastError(os::ErrorNoEntryPoint,
                         os::Filled(os::Translate("The library %s has no entry point %s."),
                                    {inGLU ? GLUName : GLName, missing}));
        ClearGLEntryPoints();
    }
    // The failed load's error stays the last error for the caller to raise.
    ReleaseBoth();
    return false;
}

bool EnsureGLLoaded() {
    if (GLHandle && GLUHandle) return true;
    return LoadGLLibraries(DefaultGLName, DefaultGLUName);
}

}  // namespace OpenGL
