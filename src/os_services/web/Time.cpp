// SPDX-License-Identifier: MIT
// Milliseconds of the page's clock, performance.now().
#include <emscripten.h>

#include <cmath>

#include "SystemClock.h"

namespace os {

DWORD SystemTicks() {
    // Truncation to 32 bits is the wrap callers expect.
    return static_cast<DWORD>(static_cast<unsigned long long>(std::floor(emscripten_get_now())));
}

// The page's one thread may not block: the browser yields between animation
// frames, which pace the frames instead.
void SystemSleep(DWORD) {}

}  // namespace os
