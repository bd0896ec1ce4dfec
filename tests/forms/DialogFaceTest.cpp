// SPDX-License-Identifier: MIT
// The bitmap sizes that the dialog face is drawn at.
#include <gtest/gtest.h>

#include "Graphics.h"

namespace {

using forms::TFont;

TEST(DialogFace, AHeightIsServedByTheNextBitmapSizeUpOrTheLargest) {
    struct Case {
        // The sign makes no difference: -11 and 11 both get character 11. Height -12 lies between
        // sizes and goes up to 13, while -60 is past the largest and stays at 32.
        int height, character, cell, average, standIn;
    } cases[] = {
        {-8, 11, 13, 5, 10},   {-11, 11, 13, 5, 10},  {11, 11, 13, 5, 10},
        {-12, 13, 16, 7, 13},  {-13, 13, 16, 7, 13},  {-19, 19, 23, 9, 19},
        {-32, 32, 37, 16, 32}, {-60, 32, 37, 16, 32}, {0, 11, 13, 5, 10},
    };
    for (const Case& c : cases) {
        auto size = forms::DialogFaceSize(TFont{"MS Sans Serif", c.height});
        // An empty result ends the test here, because the checks below dereference it.
        ASSERT_TRUE(size) << c.height;
        EXPECT_EQ(size->Character, c.character) << c.height;
        EXPECT_EQ(size->Cell, c.cell) << c.height;
        EXPECT_EQ(size->Average, c.average) << c.height;
        EXPECT_EQ(size->StandIn, c.standIn) << c.height;
    }
    // Another face name gets no size, even at a height served above.
    EXPECT_FALSE(forms::DialogFaceSize(TFont{"Arial", -8}));
}

}  // namespace
