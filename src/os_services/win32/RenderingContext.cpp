// SPDX-License-Identifier: MIT
// Rendering contexts: create for a layer plane, make current, swap.
#include "Win32.h"

namespace os {

namespace {

// opengl32.dll is not a KnownDLL: imported, the loader would look for it
// beside the program first, before main restricts the search. So it is
// loaded here, from the system's folder, and held for the process's life.
struct Wgl {
    decltype(&::wglCreateLayerContext) createLayerContext = nullptr;
    decltype(&::wglMakeCurrent) makeCurrent = nullptr;
    DWORD loadError = ERROR_SUCCESS;
};

const Wgl& SystemWgl() {
    static const Wgl wgl = [] {
        Wgl found;
        const HMODULE library = LoadLibraryA("opengl32.dll");
        if (library == nullptr) {
            found.loadError = ::GetLastError();
            return found;
        }
        found.createLayerContext = reinterpret_cast<decltype(found.createLayerContext)>(
            GetProcAddress(library, "wglCreateLayerContext"));
        found.makeCurrent =
            reinterpret_cast<decltype(found.makeCurrent)>(GetProcAddress(library, "wglMakeCurrent"));
        if (found.createLayerContext == nullptr || found.makeCurrent == nullptr)
            found = {nullptr, nullptr, ERROR_PROC_NOT_FOUND};
        return found;
    }();
    // Each failed call reports why, as the system's own would.
    if (wgl.loadError != ERROR_SUCCESS) ::SetLastError(wgl.loadError);
    return wgl;
}

}  // namespace

HGLRC wglCreateLayerContext(HDC dc, int layerPlane) {
    const Wgl& wgl = SystemWgl();
    if (wgl.createLayerContext == nullptr) return nullptr;
    return Ours(wgl.createLayerContext(Native(dc), layerPlane));
}

BOOL wglMakeCurrent(HDC dc, HGLRC context) {
    const Wgl& wgl = SystemWgl();
    if (wgl.makeCurrent == nullptr) return false;
    return wgl.makeCurrent(Native(dc), Native(context));
}

BOOL SwapBuffers(HDC dc) { return ::SwapBuffers(Native(dc)); }

}  // namespace os
