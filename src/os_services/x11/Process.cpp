// SPDX-License-Identifier: MIT
#include "X11.h"

namespace os {

void SetupProcess() {
    InstallProcessHandlers();
    SetupFloatingPoint();
}

}  // namespace os
