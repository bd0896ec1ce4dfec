// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Geometry.h"

// Pins down the float-array helpers, whose second argument is the highest index to include and not
// a count: with 2, the array {1, 2, 3, 100} gives 1 + 4 + 9 = 14 and the 100 stays out.
TEST(VectorHelpers, HighIndexIsTheLastElementNotACount) {
    const float v[4] = {1, 2, 3, 100};
    EXPECT_FLOAT_EQ(VecSquaredLength(v, 2), 14.0f);
    EXPECT_FLOAT_EQ(VecSquaredLength(v, 0), 1.0f);
    EXPECT_FLOAT_EQ(VecLength(v, 2), std::sqrt(14.0f));
}

TEST(VectorHelpers, NormalizeScalesToUnitLengthAndReturnsTheOldLength) {
    float v[4] = {3, 0, 4, 7};
    EXPECT_FLOAT_EQ(VecNormalize(v, 2), 5.0f);
    EXPECT_FLOAT_EQ(v[0], 0.6f);
    EXPECT_FLOAT_EQ(v[1], 0.0f);
    EXPECT_FLOAT_EQ(v[2], 0.8f);
    EXPECT_EQ(v[3], 7.0f);  // beyond the high index: untouched
}

TEST(VectorHelpers, UnitVectorStaysExact) {
    float v[3] = {0, 1, 0};
    EXPECT_EQ(VecNormalize(v, 2), 1.0f);
    EXPECT_EQ(v[0], 0.0f);
    EXPECT_EQ(v[1], 1.0f);
    EXPECT_EQ(v[2], 0.0f);
}

TEST(VectorHelpers, ZeroAndNotANumberAreLeftAlone) {
    float zero[3] = {0, 0, 0};
    EXPECT_EQ(VecNormalize(zero, 2), 0.0f);
    EXPECT_EQ(zero[0], 0.0f);
    EXPECT_EQ(zero[1], 0.0f);
    EXPECT_EQ(zero[2], 0.0f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One NaN element makes the whole length NaN. The 2 has to survive, since dividing by that
    // length would turn it into NaN as well.
    float v[3] = {nan, 2, 0};
    EXPECT_TRUE(std::isnan(VecNormalize(v, 2)));
    EXPECT_EQ(v[1], 2.0f);
}
