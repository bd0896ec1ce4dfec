// SPDX-License-Identifier: MIT
// The Win32 half's values of the OS layer's error codes. Where the system
// reports the failure, the code is the system's own (its winerror.h name
// beside it; Win32.h checks each against windows.h), so that what
// GetLastError gives compares equal. The rest never come from the system
// and carry the bit Windows leaves to applications.
#pragma once

#include <cstdint>

namespace os {

constexpr std::uint32_t ErrorInvalidDc = 6;              // ERROR_INVALID_HANDLE
constexpr std::uint32_t ErrorInvalidParameter = 87;      // ERROR_INVALID_PARAMETER
constexpr std::uint32_t ErrorLibraryNotLoaded = 126;     // ERROR_MOD_NOT_FOUND
constexpr std::uint32_t ErrorNoEntryPoint = 127;         // ERROR_PROC_NOT_FOUND
constexpr std::uint32_t ErrorInvalidWindow = 1400;       // ERROR_INVALID_WINDOW_HANDLE
constexpr std::uint32_t ErrorInvalidPixelFormat = 2000;  // ERROR_INVALID_PIXEL_FORMAT

constexpr std::uint32_t ErrorNoDisplay = 0x20000001;
constexpr std::uint32_t ErrorNoGlx = 0x20000004;
constexpr std::uint32_t ErrorNoPixelFormat = 0x20000005;
constexpr std::uint32_t ErrorPixelFormatNotSettable = 0x20000006;
constexpr std::uint32_t ErrorContextNotCreated = 0x20000007;
constexpr std::uint32_t ErrorInvalidPalette = 0x20000008;
constexpr std::uint32_t ErrorInvalidContext = 0x2000000B;
constexpr std::uint32_t ErrorNoFonts = 0x2000000E;

}  // namespace os
