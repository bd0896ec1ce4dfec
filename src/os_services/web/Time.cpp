// SPDX-License-Identifier: MIT
// Milliseconds of the page's clock, performance.now(). A test may hold the
// clock at a time of its own (Module.dunrelHeldClock), so that the picture
// stands still between two screenshots.
#include <emscripten.h>

#include <cmath>

#include "SystemClock.h"

namespace os {

namespace {

// clang-format off
EM_JS(double, PageClock, (), {
    var held = Module["dunrelHeldClock"];
    return typeof held == "number" ? held : performance.now();
});
// clang-format on

}  // namespace

DWORD SystemTicks() {
    // Truncation to 32 bits is the wrap callers expect.
    return static_cast<DWORD>(static_cast<unsigned long long>(std::floor(PageClock())));
}

// The page's one thread may not block: the browser yields between animation
// frames, which pace the frames instead.
void SystemSleep(DWORD) {}

}  // namespace os
