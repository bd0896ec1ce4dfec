// SPDX-License-Identifier: MIT
// DLLs: load by file name, look up a symbol, release.
#include "Win32.h"

namespace os {

// Windows looks a bare name up in the program's folder first: a program run
// from a download folder would load whatever glu32.dll lay beside it.
HMODULE LoadLibraryA(const char* fileName) {
    return ::LoadLibraryExA(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void RestrictLibrarySearch() { ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32); }

void* GetProcAddress(HMODULE library, const char* symbol) {
    // The system looks a null module up in the program itself; here null
    // stays a library that was not loaded.
    if (library == nullptr) return nullptr;
    return reinterpret_cast<void*>(::GetProcAddress(Native(library), symbol));
}

BOOL FreeLibrary(HMODULE library) {
    if (library == nullptr) return false;
    return ::FreeLibrary(Native(library));
}

}  // namespace os
