// SPDX-License-Identifier: MIT
// Inside the OS layer only: each half's own millisecond ticks and sleep,
// under the seam for scripted clocks that Time.cpp keeps for both.
#pragma once

#include "OsServices.h"

namespace os {

DWORD SystemTicks();
void SystemSleep(DWORD milliseconds);

}  // namespace os
