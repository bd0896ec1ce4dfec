// SPDX-License-Identifier: MIT
// Inside the OS layer only: for halves whose system keeps no last error,
// the text each half gives for the codes that are its own.
#pragma once

#include <string>

#include "OsServices.h"

namespace os {

// The half's text for a code the shared texts do not know.
std::string HalfErrorText(DWORD code);

}  // namespace os
