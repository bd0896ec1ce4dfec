// SPDX-License-Identifier: MIT
// What the desktop halves share: the program owns the main thread's loop.
#include "MainLoop.h"
#include "Application.h"

namespace forms {

void RunMainLoop() {
    while (Application->HandleMessage()) {}
}

}  // namespace forms
