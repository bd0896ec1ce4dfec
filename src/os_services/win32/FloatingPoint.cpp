// SPDX-License-Identifier: MIT
// The floating-point environment of the whole program: every exception
// masked and round to nearest.
#include <float.h>

#include "Win32.h"

namespace os {

void SetupFloatingPoint() {
    _clearfp();
    _control87(_MCW_EM, _MCW_EM);
    _control87(_RC_NEAR, _MCW_RC);
    _control87(_DN_SAVE, _MCW_DN);  // denormals kept, not flushed to zero
    // On x64 the doubles are computed with SSE, which has no precision
    // control, and _control87 rejects _MCW_PC there: the 64-bit significand
    // is set on 32-bit x86 only.
#if defined(__i386__)
    _control87(_PC_64, _MCW_PC);
#endif
}

}  // namespace os
