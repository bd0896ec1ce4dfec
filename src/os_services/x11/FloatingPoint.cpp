// SPDX-License-Identifier: MIT
// The floating-point environment of the whole program: every exception
// masked, round to nearest, and on x86 extended precision.
#include <cfenv>

#include "OsServices.h"

namespace os {

void SetupFloatingPoint() {
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__i386__) || defined(__x86_64__)
    const unsigned short x87 = 0x133F;  // all six masked, 64-bit significand, nearest
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(x87));
    unsigned int mxcsr = 0x1F80;  // all six masked, nearest, no flush to zero
    __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr));
#else
    std::fesetround(FE_TONEAREST);
    std::fenv_t env;
    std::feholdexcept(&env);  // masks every exception that can trap
#endif
}

}  // namespace os
