// SPDX-License-Identifier: MIT
// The OS layer's vocabulary beside windows.h: it compiles with windows.h
// included before it, and a failure the Win32 half reports compares equal to
// the layer's code for it, which is the system's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "OsServices.h"
#include "OsWin32.h"

namespace {

TEST(SystemCodes, AFailureOfTheHalfIsTheLayersCodeAndTheSystems) {
    os::HMODULE kernel = os::LoadLibraryA("kernel32.dll");
    ASSERT_NE(kernel, nullptr);
    struct Case {
        const char* what;
        std::function<void()> fail;
        os::DWORD layer;
        DWORD system;
    } cases[] = {
        {"no pixel-format request", [] { os::ChoosePixelFormat(nullptr, nullptr); },
         os::ErrorInvalidParameter, ERROR_INVALID_PARAMETER},
        {"no palette", [] { os::CreatePalette(nullptr); }, os::ErrorInvalidParameter,
         ERROR_INVALID_PARAMETER},
        {"entry point missing", [kernel] { os::GetProcAddress(kernel, "NoSuchEntryPoint"); },
         os::ErrorNoEntryPoint, ERROR_PROC_NOT_FOUND},
        {"library missing", [] { os::LoadLibraryA("no-such-library.dll"); }, os::ErrorLibraryNotLoaded,
         ERROR_MOD_NOT_FOUND},
        {"no window", [] { os::GetDC(0); }, os::ErrorInvalidWindow, ERROR_INVALID_WINDOW_HANDLE},
        {"native window none", [] { os::WindowHandle(nullptr); }, os::ErrorInvalidWindow,
         ERROR_INVALID_WINDOW_HANDLE},
    };
    for (const Case& c : cases) {
        os::SetLastError(0);
        c.fail();
        const os::DWORD code = os::GetLastError();
        EXPECT_TRUE(code == c.layer) << c.what << ": " << code;
        EXPECT_EQ(code, c.system) << c.what;
    }
    os::FreeLibrary(kernel);
}

}  // namespace
