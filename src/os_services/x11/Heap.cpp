// SPDX-License-Identifier: MIT
#include <malloc.h>

#include "OsServices.h"

namespace os {

// Mesa allocates and frees blocks of 64 to 128 KB for every draw call. With
// glibc's default trim threshold each frame hands that memory back to the
// kernel and faults it in again, which costs a fifth of a large frame.
void SetupHeap() { mallopt(M_TRIM_THRESHOLD, 64 << 20); }

}  // namespace os
