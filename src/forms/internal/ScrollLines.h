// SPDX-License-Identifier: MIT
// Where a scroll box comes to rest: only at whole lines from the top of its
// content, never past it; a notch of the wheel moves three lines. Form
// layer only.
#pragma once

namespace forms {

constexpr int kLinesPerNotch = 3;

// The top for a scroll to `wanted`: inside 0..maxTop, rounded down to a
// whole number of `lineStep` lines.
int LineTop(int wanted, int maxTop, int lineStep);

// The top after `notches` of the wheel from `top`, down for positive ones.
int WheelTop(int top, int notches, int maxTop, int lineStep);

}  // namespace forms
