// SPDX-License-Identifier: MIT
// The process's set-up, in the open at the top of main.
#pragma once

namespace forms {

// Everything the process needs before the program's first step, in this
// order: the OS layer's handlers and floating-point state
// (os::SetupProcess), then the toolkit registered with the OS layer.
void SetupProcess();

}  // namespace forms
