// SPDX-License-Identifier: MIT
#include "ScrollLines.h"

#include <algorithm>

namespace forms {

int LineTop(int wanted, int maxTop, int lineStep) {
    int top = std::clamp(wanted, 0, std::max(maxTop, 0));
    // Rounds down to a whole line: 100 at a step of 13 gives 91. A zero step counts as 1.
    return top - top % std::max(lineStep, 1);
}

int WheelTop(int top, int notches, int maxTop, int lineStep) {
    return LineTop(top + notches * kLinesPerNotch * lineStep, maxTop, lineStep);
}

}  // namespace forms
