// SPDX-License-Identifier: MIT
// The heap and the library search: the page's memory grows and stays, and
// it loads no libraries from anywhere.
#include "OsServices.h"

namespace os {

void SetupHeap() {}
void RestrictLibrarySearch() {}

}  // namespace os
