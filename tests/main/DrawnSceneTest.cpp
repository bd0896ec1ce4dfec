// SPDX-License-Identifier: MIT
// The scene drawn for real by Mesa on the test's X server and read back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "MyRenderer.h"
#include "TestWindow.h"

namespace {

constexpr int W = 320, H = 240;

struct RGB {
    int r, g, b;
};

class DrawnScene : public ::testing::Test {
protected:
    TestWindow window{W, H};
    CmyRenderer r{window.Handle()};

    void SetUp() override {
        r.MakeCurrent();
        r.ViewWidth = W;
        r.ViewHeight = H;
        r.Init();
    }

    // One frame into the back buffer, without the swap, so it can be read.
    void Frame() {
        gl::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        r.Resize();
        r.SetupCamera();
        r.Render();
        gl::glFinish();
    }

    // Looks along -z at the light from 20 units away, with nothing behind it.
    void FaceTheLight() {
        r.LightPosition = {25, 70, 60, 1};
        r.CameraPos = {25, 70, 80};
        r.CameraYaw = 0;
        r.CameraPitch = 0;
    }

    // The pixel where a scene point lands under the current camera.
    RGB At(double x, double y, double z) {
        GLdouble model[16], proj[16];
        GLint view[4];
        gl::glGetDoublev(GL_MODELVIEW_MATRIX, model);
        gl::glGetDoublev(GL_PROJECTION_MATRIX, proj);
        gl::glGetIntegerv(GL_VIEWPORT, view);
        GLdouble wx, wy, wz;
        gl::gluProject(x, y, z, model, proj, view, &wx, &wy, &wz);
        unsigned char p[3] = {};
        // Pixel (i, j) covers [i, i + 1): the one that holds the point.
        gl::glReadPixels(GLint(std::floor(wx)), GLint(std::floor(wy)), 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }

    // Pixels in the grey of the wire overlay.
    int WireGreyPixels() {
        std::vector<unsigned char> px(W * H * 3);
        gl::glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, px.data());
        int n = 0;
        for (int i = 0; i < W * H; ++i) {
            const unsigned char* p = &px[3 * i];
            if (std::abs(p[0] - 77) <= 2 && std::abs(p[1] - 77) <= 2 && std::abs(p[2] - 77) <= 2) ++n;
        }
        return n;
    }
};

void ExpectGrey(RGB p, int level, const char* what) {
    EXPECT_NEAR(p.r, level, 3) << what;
    EXPECT_NEAR(p.g, level, 3) << what;
    EXPECT_NEAR(p.b, level, 3) << what;
}

TEST_F(DrawnScene, FirstFrameShowsTheLampAtTheLightInItsDiffuseColour) {
    Frame();
    // Lamp and halo share the diffuse colour, so blending keeps it: 0.8.
    ExpectGrey(At(10, 5, 10), 204, "lamp at (10, 5, 10)");

    // The marker leaves blending and culling off, lighting on, the stack balanced.
    EXPECT_FALSE(gl::glIsEnabled(GL_BLEND));
    EXPECT_FALSE(gl::glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(gl::glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(gl::glIsEnabled(GL_POLYGON_OFFSET_FILL));
    GLint depth = 0;
    gl::glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(gl::glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(DrawnScene, HaloSurroundsThePointLight) {
    FaceTheLight();
    Frame();
    ExpectGrey(At(25, 70, 60), 204, "lamp");
    ExpectGrey(At(27.5, 70, 60), 41, "halo over black: 0.2 of 0.8");  // 0.2 x 0.8
    ExpectGrey(At(22, 70, 60), 41, "halo on the other side");
    ExpectGrey(At(33, 70, 60), 0, "beyond the halo");
}

TEST_F(DrawnScene, SpotCutoffDrawsAConeInsteadOfTheHalo) {
    FaceTheLight();
    r.SpotCutoff = 30;
    r.SpotDirection = {1, 0, 0};  // to the right on screen
    Frame();
    ExpectGrey(At(25, 70, 60), 204, "lamp");
    ExpectGrey(At(28, 70, 60), 82, "cone along its axis: 0.4 of 0.8");
    ExpectGrey(At(28, 72.5, 60), 0, "outside the 30 degree cone");
    ExpectGrey(At(22, 70, 60), 0, "no halo behind the lamp");
}

TEST_F(DrawnScene, DirectionalLightHasNoMarker) {
    FaceTheLight();
    r.LightPosition[3] = 0;
    Frame();
    ExpectGrey(At(25, 70, 60), 0, "no lamp");
    ExpectGrey(At(27.5, 70, 60), 0, "no halo");
}

TEST_F(DrawnScene, WireOverlayIsDrawnInGreyUntilSwitchedOff) {
    // A red light keeps the lit surfaces out of the overlay's grey.
    r.Diffuse = {1, 0, 0, 1};
    r.Ambient = {0, 0, 0, 0};
    Frame();
    EXPECT_GT(WireGreyPixels(), 1000);

    char c = 'C';
    r.KeyPress(nullptr, c);
    Frame();
    EXPECT_EQ(WireGreyPixels(), 0);
}

TEST_F(DrawnScene, SurfaceCoversTheSameGroundForEveryComplexity) {
    // Straight above the far corner, 12 pixels to a unit: the surface ends at
    // 49.609375, not at 50, whatever the grid resolution.
    r.Wireframe = false;
    r.CameraPos = {49.609375f, 20, 49.609375f};
    r.CameraPitch = 90;
    r.CameraYaw = 0;
    for (int C : {2, 32, 127}) {
        r.Scene_Complexity = C;
        Frame();
        const RGB inside = At(49.4, 0, 49.4);
        const RGB outside = At(49.85, 0, 49.85);
        EXPECT_GT(inside.r + inside.g + inside.b, 0) << "C = " << C;
        EXPECT_EQ(outside.r + outside.g + outside.b, 0) << "C = " << C;
    }
}

}  // namespace
