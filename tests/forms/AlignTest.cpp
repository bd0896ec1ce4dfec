// SPDX-License-Identifier: MIT
// Where aligned controls go in their parent's client area.
#include <gtest/gtest.h>

#include "Align.h"

namespace {

using forms::TAligner;
using forms::TRect;

void ExpectRect(const TRect& r, int left, int top, int width, int height) {
    EXPECT_EQ(r.Left, left);
    EXPECT_EQ(r.Top, top);
    EXPECT_EQ(r.Width, width);
    EXPECT_EQ(r.Height, height);
}

TEST(TAligner, TopControlsStackAcrossTheWidthAndClientOnesFillTheRest) {
    TAligner aligner({1, 2, 100, 50});  // a client area inset by a border
    ExpectRect(aligner.Client(), 1, 2, 100, 50);
    ExpectRect(aligner.Top(10), 1, 2, 100, 10);
    ExpectRect(aligner.Top(15), 1, 12, 100, 15);
    ExpectRect(aligner.Client(), 1, 27, 100, 25);
    ExpectRect(aligner.Client(), 1, 27, 100, 25);  // every Client control gets the same rest
}

TEST(TAligner, TopControlsTallerThanTheAreaLeaveAClientControlNothing) {
    TAligner aligner({0, 0, 80, 20});
    ExpectRect(aligner.Top(30), 0, 0, 80, 30);
    ExpectRect(aligner.Client(), 0, 30, 80, 0);
}

}  // namespace
