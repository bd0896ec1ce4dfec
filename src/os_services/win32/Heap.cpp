// SPDX-License-Identifier: MIT
#include "OsServices.h"

namespace os {

// The Windows heap keeps freed blocks of the frames' sizes in the process
// and hands them out again, so there is no threshold to raise.
void SetupHeap() {}

}  // namespace os
