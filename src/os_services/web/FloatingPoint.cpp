// SPDX-License-Identifier: MIT
// WebAssembly's floating point never traps and always rounds to nearest:
// the state the desktop halves set is the only one there is.
#include "OsServices.h"

namespace os {

void SetupFloatingPoint() {}

}  // namespace os
