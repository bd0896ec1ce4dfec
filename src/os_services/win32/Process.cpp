// SPDX-License-Identifier: MIT
#include "Win32.h"

namespace os {

// Windows reports its faults and its windows' loss through the calls that
// meet them: no handler is needed.
void SetupProcess() { SetupFloatingPoint(); }

}  // namespace os
