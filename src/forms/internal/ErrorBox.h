// SPDX-License-Identifier: MIT
// The modal error box. Form layer only.
#pragma once

#include <string>

namespace forms {

// Blocks, running the event loop, until the user closes the box.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace forms
