// SPDX-License-Identifier: MIT
// A real, mapped top-level window on the test's X server, created with the
// visual the program's GL context needs.
#pragma once

#include "OsServices.h"

class Fl_Window;

// Picks the windows' visual from the renderers' own pixel-format request, as
// the program's entry does; once per test program.
void PrepareTestWindowVisual();

class TestWindow {
public:
    TestWindow(int w = 320, int h = 240);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    Fl_Window* Window() const { return window_; }
    os::HWND Handle() const;

private:
    Fl_Window* window_;
};
