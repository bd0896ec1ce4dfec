// SPDX-License-Identifier: MIT
#include "OsServices.h"

namespace os {

// A page's faults and the loss of its canvas come through the calls that
// meet them: no handler is needed.
void SetupProcess() { SetupFloatingPoint(); }

}  // namespace os
