// SPDX-License-Identifier: MIT
// The test program's stand-in for a toolkit's message loop: the form layer
// wakes it through WakeMainLoop, as it would wake FLTK's or Windows' loop.
#pragma once

#include <chrono>

// Sleeps until a wake-up arrives or `limit` has passed; whether one came.
// Each wake-up is taken once.
bool WaitForWakeUp(std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

// The next `count` wake-ups fail, as a toolkit's can when its queue is full
// or its loop is not there yet.
void LoseWakeUps(int count);
