// SPDX-License-Identifier: MIT
// What the toolkit-free part asks of the toolkit's half: the main thread's
// message loop readied and woken, and the program's name. Form layer only.
#pragma once

#include <string>

namespace forms {

// Readies the main thread's loop for other threads' wake-ups; called once,
// by TApplication::Initialize.
void PrepareMainLoop();

// The program's name as the system knows it: its file's, without folder
// or extension.
std::string ProgramName();

// Makes the main thread's loop run TThread::CheckSynchronize soon; false
// when the wake-up could not be delivered. Safe on any thread.
bool WakeMainLoop();

}  // namespace forms
