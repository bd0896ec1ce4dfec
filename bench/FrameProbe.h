// SPDX-License-Identifier: MIT
// Frames as the main thread sees them, measured the same way in the program
// and in the bare loop: hooks on each frame's glClear and on the loop's
// one-millisecond sleep, the main thread's CPU clock and the process's page
// faults.
#pragma once

#include <cstdio>

namespace FrameProbe {

// Seconds of frames before each measurement, and of the measurement, at
// each complexity; the same for the program and the bare loop.
constexpr double kSettle = 1.5, kMeasure = 3.5;

struct Figures {
    long frames = 0;
    double fps = 0;
    double cpuMsPerFrame = 0;    // the main thread's
    double faultsPerFrame = 0;   // every thread's
    double frameMs = 0;          // median: glClear to the start of the sleep
    double sleepMs = 0;          // median of the sleep
    double backMs = 0;           // median: end of the sleep to the next glClear
    double newsPerFrame = 0;     // operator new
    double mallocsPerFrame = 0;  // malloc, Mesa and X included
};

// Once GL is loaded, before the frames to measure.
void Install();
// Both on the main thread, between frames.
void Start();
Figures Stop();

// One "name value" line per figure, each name prefixed, for the bench to read.
void Write(std::FILE* out, const char* prefix, const Figures& figures);

}  // namespace FrameProbe
