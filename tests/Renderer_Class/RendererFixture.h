// SPDX-License-Identifier: MIT
// A test window for the renderer tests, one for the whole test program: every
// renderer made here draws into it.
#pragma once

#include <gtest/gtest.h>

#include "Renderer_Class.h"
#include "TestWindow.h"
#include "Waits.h"

inline TestWindow& SharedWindow() {
    static TestWindow window(320, 240);
    return window;
}
