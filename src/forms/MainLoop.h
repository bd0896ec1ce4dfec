// SPDX-License-Identifier: MIT
// What the toolkit-free part asks of the toolkit's half: a wake-up of the
// main thread's message loop. Form layer only.
#pragma once

namespace forms {

// Makes the main thread's loop run TThread::CheckSynchronize soon; false
// when the wake-up could not be delivered. Safe on any thread.
bool WakeMainLoop();

}  // namespace forms
