// SPDX-License-Identifier: MIT
// Libraries: the page loads none. Its OpenGL and GLU are built in, over
// WebGL 2 (gl/), and are "loaded" by the names the GL binding asks for.
#include <cstring>

#include "Web.h"
#include "gl/WebGL11.h"

namespace os {

namespace {

// Their handles only need to differ from null and from each other.
char builtInGL, builtInGLU;

}  // namespace

HMODULE LoadLibraryA(const char* fileName) {
    if (fileName != nullptr && std::strcmp(fileName, GLLibraries.gl) == 0) return &builtInGL;
    if (fileName != nullptr && std::strcmp(fileName, GLLibraries.glu) == 0) return &builtInGLU;
    SetLastError(ErrorLibraryNotLoaded);
    return nullptr;
}

void* GetProcAddress(HMODULE library, const char* symbol) {
    if ((library != &builtInGL && library != &builtInGLU) || symbol == nullptr) return nullptr;
    // GL's names from the GL library only, GLU's from GLU's, as a desktop's are.
    const bool glu = std::strncmp(symbol, "glu", 3) == 0;
    if (glu != (library == &builtInGLU)) return nullptr;
    return webgl::ProcAddress(symbol);
}

BOOL FreeLibrary(HMODULE library) {
    if (library != &builtInGL && library != &builtInGLU) {
        SetLastError(ErrorLibraryNotLoaded);
        return false;
    }
    return true;
}

}  // namespace os
