// SPDX-License-Identifier: MIT
// What the toolkit-free part asks of the toolkit's half: the process's
// toolkit registered, the main thread's message loop readied, stepped and
// woken, and the program's name. Form layer only.
#pragma once

#include <string>

namespace forms {

class TForm;

// Tells the OS layer which toolkit makes the program's windows, where it
// needs to know; part of SetupProcess.
void RegisterToolkit();

// Readies the main thread's loop for other threads' wake-ups; called once,
// by TApplication::Initialize.
void PrepareMainLoop();

// Shows the main form when Run starts, unless it already shows.
void ShowMainForm(TForm& main);

// Runs TApplication::HandleMessage until it returns false. A half whose
// program owns the loop runs it here; where the host owns it (a browser),
// the half hands the step to the host and returns at once.
void RunMainLoop();

// One pass of the toolkit's loop: waits for an event or a wake-up and
// dispatches what came, the synchronised calls included; false once the
// toolkit has nothing more to wait for.
bool PumpEvents(TForm& main);

// The program's name as the system knows it: its file's, without folder
// or extension.
std::string ProgramName();

// Makes the main thread's loop run TThread::CheckSynchronize soon; false
// when the wake-up could not be delivered. Safe on any thread.
bool WakeMainLoop();

}  // namespace forms
