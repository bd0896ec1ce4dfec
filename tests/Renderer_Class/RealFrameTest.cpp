// SPDX-License-Identifier: MIT
#include <memory>

#include "OpenGL.h"
#include "RendererFixture.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(int x, int y) {
    GLubyte p[4] = {};
    gl::glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
}

// A frame of the default scene drawn by Mesa into the test window. With a
// 320 x 240 viewport and the eye 4 units away the corners at z = 0 land at
// (100, 60) red, (220, 60) green and (160, 180) blue, the apex at the centre.
TEST(RealFrame, DefaultSceneShowsThePyramidOnBlack) {
    auto r = std::make_unique<CGLR>(SharedWindow().Handle());
    r->ViewWidth = 320;
    r->ViewHeight = 240;
    r->MakeCurrent();
    r->Init();
    r->RenderFrame();
    // llvmpipe's swap copies the back buffer to the window and leaves it as
    // it was; its front buffer reads back black under Xvfb.
    gl::glReadBuffer(GL_BACK);

    const Rgb background = PixelAt(5, 5);
    EXPECT_EQ(background.r + background.g + background.b, 0);
    const Rgb belowBase = PixelAt(160, 40);
    EXPECT_EQ(belowBase.r + belowBase.g + belowBase.b, 0);

    const Rgb red = PixelAt(103, 63);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 60);
    EXPECT_LT(red.b, 60);
    const Rgb green = PixelAt(216, 63);
    EXPECT_LT(green.r, 60);
    EXPECT_GT(green.g, 200);
    EXPECT_LT(green.b, 60);
    const Rgb blue = PixelAt(160, 176);
    EXPECT_LT(blue.r, 60);
    EXPECT_LT(blue.g, 60);
    EXPECT_GT(blue.b, 200);
    const Rgb apex = PixelAt(160, 120);
    EXPECT_GT(apex.r, 200);
    EXPECT_GT(apex.g, 200);
    EXPECT_GT(apex.b, 200);
    os::wglMakeCurrent(nullptr, nullptr);
}

}  // namespace
