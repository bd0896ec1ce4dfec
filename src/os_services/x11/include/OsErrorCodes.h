// SPDX-License-Identifier: MIT
// The X11 half's values of the OS layer's error codes. errno values fill
// the low range, so the layer's own start at 0x20000000.
#pragma once

#include <cstdint>

namespace os {

constexpr std::uint32_t ErrorNoDisplay = 0x20000001;         // no X display open
constexpr std::uint32_t ErrorInvalidDc = 0x20000002;         // not a device context of ours
constexpr std::uint32_t ErrorLibraryNotLoaded = 0x20000003;  // dlopen failed (text: dlerror)
constexpr std::uint32_t ErrorNoGlx = 0x20000004;             // the display has no GLX
constexpr std::uint32_t ErrorNoPixelFormat = 0x20000005;     // nothing matches the request
constexpr std::uint32_t ErrorPixelFormatNotSettable = 0x20000006;
constexpr std::uint32_t ErrorContextNotCreated = 0x20000007;
constexpr std::uint32_t ErrorInvalidPalette = 0x20000008;
constexpr std::uint32_t ErrorInvalidWindow = 0x20000009;       // no window of the program has this id
constexpr std::uint32_t ErrorInvalidPixelFormat = 0x2000000A;  // no such format, or none set yet
constexpr std::uint32_t ErrorInvalidContext =
    0x2000000B;  // not a rendering context, or unfit for the drawable
constexpr std::uint32_t ErrorInvalidParameter = 0x2000000C;  // a size, depth or count out of range
constexpr std::uint32_t ErrorNoEntryPoint = 0x2000000D;      // a library lacks a symbol the program calls
constexpr std::uint32_t ErrorNoFonts = 0x2000000E;           // the font configuration lists no font

}  // namespace os
