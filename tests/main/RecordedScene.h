// SPDX-License-Identifier: MIT
// A lighting scene on a real window and context, set up by its own Init and
// then recorded: every GL call a test makes it do lands in `rec`.
#pragma once

#include <gtest/gtest.h>

#include "GLRecorder.h"
#include "MyRenderer.h"
#include "TestWindow.h"

class RecordedScene : public ::testing::Test {
protected:
    TestWindow window;
    CmyRenderer r{window.Handle()};
    GLRecorder rec;

    void SetUp() override {
        r.MakeCurrent();
        r.Init();
        rec.Clear();
    }
};
