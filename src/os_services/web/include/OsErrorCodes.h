// SPDX-License-Identifier: MIT
// The browser half's values of the OS layer's error codes, in the layer's
// own range, as the X11 half numbers them.
#pragma once

#include <cstdint>

namespace os {

constexpr std::uint32_t ErrorNoDisplay = 0x20000001;         // no page to show the program in
constexpr std::uint32_t ErrorInvalidDc = 0x20000002;         // not a device context of ours
constexpr std::uint32_t ErrorLibraryNotLoaded = 0x20000003;  // not a library the page offers
constexpr std::uint32_t ErrorNoPixelFormat = 0x20000005;     // nothing matches the request
constexpr std::uint32_t ErrorPixelFormatNotSettable = 0x20000006;
constexpr std::uint32_t ErrorContextNotCreated = 0x20000007;
constexpr std::uint32_t ErrorInvalidPalette = 0x20000008;
constexpr std::uint32_t ErrorInvalidWindow = 0x20000009;  // no canvas of the program has this id
constexpr std::uint32_t ErrorInvalidPixelFormat = 0x2000000A;
constexpr std::uint32_t ErrorInvalidContext = 0x2000000B;
constexpr std::uint32_t ErrorInvalidParameter = 0x2000000C;
constexpr std::uint32_t ErrorNoEntryPoint = 0x2000000D;
constexpr std::uint32_t ErrorNoFonts = 0x2000000E;
constexpr std::uint32_t ErrorNoWebGL2 = 0x2000000F;  // the browser gives the canvas no WebGL 2

}  // namespace os
