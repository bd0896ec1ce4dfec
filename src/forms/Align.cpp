// SPDX-License-Identifier: MIT
#include "Align.h"

#include <algorithm>

namespace forms {

TRect TAligner::Top(int height) {
    TRect r{rest_.Left, rest_.Top, rest_.Width, height};
    // The next strip starts where this one ends.
    rest_.Top += height;
    rest_.Height -= height;
    return r;
}

// A strip of 41 cut from a height of 30 leaves -11, given here as 0.
TRect TAligner::Client() const { return {rest_.Left, rest_.Top, rest_.Width, std::max(rest_.Height, 0)}; }

}  // namespace forms
