// SPDX-License-Identifier: MIT
#include "Process.h"

#include "MainLoop.h"
#include "OsServices.h"

namespace forms {

void SetupProcess() {
    os::SetupProcess();
    RegisterToolkit();
}

}  // namespace forms
