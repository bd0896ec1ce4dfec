// SPDX-License-Identifier: MIT
// Where a scroll box comes to rest after a scroll or a turn of the wheel.
#include <gtest/gtest.h>

#include "ScrollLines.h"

namespace {

TEST(ScrollLines, ATopRestsOnAWholeLineInsideTheContent) {
    struct Case {
        int wanted, maxTop, lineStep, top;
    } cases[] = {
        {0, 100, 13, 0},   {12, 100, 13, 0}, {13, 100, 13, 13},
        {40, 100, 13, 39}, {-5, 100, 13, 0}, {500, 100, 13, 91},  // the last whole line above the end
        {50, 0, 13, 0},    {50, -20, 13, 0},                      // content shorter than the box
        {7, 100, 0, 7},                                           // a step below one pixel counts as one
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::LineTop(c.wanted, c.maxTop, c.lineStep), c.top)
            << "wanted " << c.wanted << ", max " << c.maxTop << ", step " << c.lineStep;
}

TEST(ScrollLines, ANotchMovesThreeLinesAndStopsAtTheEnds) {
    EXPECT_EQ(forms::WheelTop(0, 1, 500, 13), 39);
    EXPECT_EQ(forms::WheelTop(39, 2, 500, 13), 117);
    EXPECT_EQ(forms::WheelTop(39, -1, 500, 13), 0);
    EXPECT_EQ(forms::WheelTop(26, -1, 500, 13), 0);
    EXPECT_EQ(forms::WheelTop(468, 1, 500, 13), 494);
}

}  // namespace
