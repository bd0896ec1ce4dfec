// SPDX-License-Identifier: MIT
// Logical palettes through the system's own calls.
#include <gtest/gtest.h>

#include "NativeWindow.h"

namespace {

TEST(Palette, CreatedSelectedAndRead) {
    os::LOGPALETTE logical{};
    logical.palVersion = 0x300;
    logical.palNumEntries = 3;
    logical.palPalEntry[0] = {255, 0, 0, 0};
    logical.palPalEntry[1] = {0, 128, 0, 0};
    logical.palPalEntry[2] = {1, 2, 3, 0};
    os::HPALETTE palette = os::CreatePalette(&logical);
    ASSERT_NE(palette, nullptr);

    os::PALETTEENTRY read[4]{};
    EXPECT_EQ(os::GetPaletteEntries(palette, 1, 4, read), 2u);
    EXPECT_EQ(read[0].peGreen, 128);
    EXPECT_EQ(read[1].peBlue, 3);

    os::HDC dc = os::CreateMemoryDC(4, 4, 8);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(os::GetCurrentPalette(dc), nullptr);  // only the stock one so far
    EXPECT_NE(os::SelectPalette(dc, palette, false), nullptr);
    EXPECT_EQ(os::GetCurrentPalette(dc), palette);
    os::RealizePalette(dc);  // the count depends on the display's depth
}

TEST(Palette, NoneToCreateFails) {
    os::SetLastError(0);
    EXPECT_EQ(os::CreatePalette(nullptr), nullptr);
    EXPECT_EQ(os::GetLastError(), static_cast<os::DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
