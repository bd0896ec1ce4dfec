// SPDX-License-Identifier: MIT
// Shared libraries: load by file name, look up a symbol, release.
#include <dlfcn.h>

#include "X11.h"

namespace os {

namespace {

#ifdef DUNREL_SANITIZED
// A sanitizer reports at exit, after the libraries are released; kept
// mapped, their code still has names in its reports and suppressions.
constexpr int kKeepMapped = RTLD_NODELETE;
#else
constexpr int kKeepMapped = 0;
#endif

}  // namespace

HMODULE LoadLibraryA(const char* fileName) {
    dlerror();
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL | kKeepMapped);
    if (library == nullptr) {
        const char* why = dlerror();
        SetLastError(ErrorLibraryNotLoaded, why ? why : "The library could not be loaded.");
    }
    return library;
}

void* GetProcAddress(HMODULE library, const char* symbol) {
    if (library == nullptr) return nullptr;
    return dlsym(library, symbol);
}

// dlopen looks a bare name up in the program's folder only where the binary
// asks for it (an RPATH of $ORIGIN), and the program sets none.
void RestrictLibrarySearch() {}

BOOL FreeLibrary(HMODULE library) {
    if (library == nullptr) return false;
    if (dlclose(library) != 0) {
        const char* why = dlerror();
        SetLastError(ErrorLibraryNotLoaded, why ? why : "The library could not be released.");
        return false;
    }
    return true;
}

}  // namespace os
