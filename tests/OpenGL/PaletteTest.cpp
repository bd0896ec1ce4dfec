// SPDX-License-Identifier: MIT
// The logical palette built for a palette-based pixel format.
#include <gtest/gtest.h>

#include <array>
#include <cfenv>

#include "OpenGL.h"

namespace {

// Builds a pixel format description from bit counts and shifts, has BuildLogicalPalette make a
// palette from it on an 8-bit memory device context, and reads the entries back through that
// context. The tests then check single indices, whose bit fields must come out scaled to 0 to 255.
os::PIXELFORMATDESCRIPTOR PaletteFormat(int red, int redShift, int green, int greenShift, int blue,
                                        int blueShift) {
    os::PIXELFORMATDESCRIPTOR pfd{};
    pfd.dwFlags = os::PfdNeedPalette;
    pfd.cColorBits = 8;
    pfd.cRedBits = static_cast<std::uint8_t>(red);
    pfd.cRedShift = static_cast<std::uint8_t>(redShift);
    pfd.cGreenBits = static_cast<std::uint8_t>(green);
    pfd.cGreenShift = static_cast<std::uint8_t>(greenShift);
    pfd.cBlueBits = static_cast<std::uint8_t>(blue);
    pfd.cBlueShift = static_cast<std::uint8_t>(blueShift);
    return pfd;
}

std::array<os::PALETTEENTRY, 256> Built(const os::PIXELFORMATDESCRIPTOR& pfd, unsigned* count) {
    os::HDC dc = os::CreateMemoryDC(4, 4, 8);
    EXPECT_NE(dc, nullptr);
    OpenGL::BuildLogicalPalette(dc, pfd);
    std::array<os::PALETTEENTRY, 256> entries{};
    *count = os::GetPaletteEntries(os::GetCurrentPalette(dc), 0, 256, entries.data());
    return entries;
}

// Red is bits 0 to 2, green bits 3 to 5 and blue bits 6 to 7, so index 64 is blue 1 of 3, which
// gives 85. Index 1 is red 1 of 7: 36.4, cut to 36.
TEST(BuildLogicalPalette, ThreeThreeTwo) {
    unsigned count = 0;
    auto entries = Built(PaletteFormat(3, 0, 3, 3, 2, 6), &count);
    ASSERT_EQ(count, 256u);
    struct Case {
        int index, r, g, b;
    } cases[] = {{0, 0, 0, 0},   {1, 36, 0, 0},    {7, 255, 0, 0},      {8, 0, 36, 0},
                 {64, 0, 0, 85}, {192, 0, 0, 255}, {255, 255, 255, 255}};
    for (const Case& c : cases) {
        const os::PALETTEENTRY& e = entries[c.index];
        EXPECT_EQ(e.peRed, c.r) << c.index;
        EXPECT_EQ(e.peGreen, c.g) << c.index;
        EXPECT_EQ(e.peBlue, c.b) << c.index;
        EXPECT_EQ(e.peFlags, 0) << c.index;
    }
}

TEST(BuildLogicalPalette, AComponentWithoutBitsIsZero) {
    // Integer division by zero would trap whatever the floating-point masks.
    unsigned count = 0;
    auto entries = Built(PaletteFormat(0, 0, 4, 0, 4, 4), &count);
    ASSERT_EQ(count, 256u);
    EXPECT_EQ(entries[255].peRed, 0);
    EXPECT_EQ(entries[255].peGreen, 255);
    EXPECT_EQ(entries[255].peBlue, 255);
    // 0x13 holds green 3 in the low four bits and blue 1 in the high four: 3 * 255 / 15 is 51 and
    // 1 * 255 / 15 is 17.
    EXPECT_EQ(entries[0x13].peGreen, 51);
    EXPECT_EQ(entries[0x13].peBlue, 17);
}

}  // namespace
