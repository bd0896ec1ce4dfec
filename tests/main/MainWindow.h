// SPDX-License-Identifier: MIT
// The main window as the application makes it: constructed, then its
// creation handler run, where a failure to make a rendering context is caught
// and the window goes on without a renderer; destroyed the same way.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "Forms.h"
#include "RenderForm.h"
#include "TestWindow.h"

class MainWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        forms::Application->Initialize();
        // As the program's entry does: windows need the visual of the GL context.
        PrepareTestWindowVisual();
    }

    void SetUp() override {
        form = new TRenderForm();
        RenderForm = form;
        try {
            form->OnCreate(form);
        } catch (const std::exception& e) {
            creationError = e.what();
        }
    }

    void TearDown() override {
        form->OnDestroy(form);
        EXPECT_EQ(form->Renderer, nullptr) << "the renderer outlived the window's destruction";
        delete form;
        RenderForm = nullptr;
    }

    TRenderForm* form = nullptr;
    std::string creationError;
};
