// SPDX-License-Identifier: MIT
// A stand-in opengl32.dll, planted beside a copy of dunrel.exe by the
// library-search case. Whenever a process loads it, it leaves a file named
// planted-opengl32.loaded beside itself, which the case looks for.
// Its wgl functions are defined here, not imported from the system.
#define _GDI32_
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    // The loader names a module as it was asked for (OPENGL32.dll for an
    // import): the mark's name is fixed.
    char path[MAX_PATH + 32];
    const DWORD length = GetModuleFileNameA(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return TRUE;
    char* name = path + length;
    while (name > path && name[-1] != '\\') --name;
    lstrcpyA(name, "planted-opengl32.loaded");
    HANDLE mark = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
    return TRUE;
}

// What a program that imported opengl32.dll would ask of it, so that such a
// program starts with this one in place, and the mark shows it was taken.
__declspec(dllexport) HGLRC WINAPI wglCreateLayerContext(HDC dc, int plane) {
    (void)dc;
    (void)plane;
    SetLastError(ERROR_INVALID_FUNCTION);
    return NULL;
}

__declspec(dllexport) BOOL WINAPI wglMakeCurrent(HDC dc, HGLRC context) {
    (void)dc;
    (void)context;
    SetLastError(ERROR_INVALID_FUNCTION);
    return FALSE;
}
