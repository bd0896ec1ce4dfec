// SPDX-License-Identifier: MIT
// Pixel formats, layer contexts and drawing through the system's OpenGL.
#include <gtest/gtest.h>

#include <array>

// windows.h first, as the system's GL header expects.
#include "NativeWindow.h"

#include <GL/gl.h>

namespace {

// Only the drawing target varies between requests, so the caller adds it as a flag. Everything not
// set here stays zero, alpha bits included. The 32 depth bits are a wish, since choosing a format
// finds the closest match.
os::PIXELFORMATDESCRIPTOR Request(os::DWORD drawable) {
    os::PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | drawable;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 32;
    return pfd;
}

// Follows one format through the layer: chosen, described, set on the window, then refused when
// changed.
TEST(PixelFormat, ChosenSetAndDescribed) {
    NativeWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    const os::PIXELFORMATDESCRIPTOR request = Request(PFD_DRAW_TO_WINDOW);
    const int format = os::ChoosePixelFormat(dc, &request);
    ASSERT_GT(format, 0);
    // Without a descriptor to fill, the call still returns the highest format index. Formats are
    // numbered from 1, so the chosen one can't exceed it.
    const int count = os::DescribePixelFormat(dc, format, 0, nullptr);
    EXPECT_GE(count, format);

    os::PIXELFORMATDESCRIPTOR described{};
    EXPECT_EQ(os::DescribePixelFormat(dc, format, sizeof described, &described), count);
    EXPECT_EQ(described.nSize, sizeof described);
    EXPECT_EQ(described.dwFlags & (PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER),
              static_cast<os::DWORD>(PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER));
    EXPECT_EQ(described.iPixelType, PFD_TYPE_RGBA);
    EXPECT_GE(described.cDepthBits, 24);

    EXPECT_TRUE(os::SetPixelFormat(dc, format, &request));
    // Asked of the system directly, so the layer's own answer isn't the only evidence.
    EXPECT_EQ(GetPixelFormat(reinterpret_cast<HDC>(dc)), format);
    // A window's format is set once.
    if (count > 1) {
        // Picks an index that surely differs from the one set: 2 if that was 1, otherwise 1. This
        // needs at least two formats.
        EXPECT_FALSE(os::SetPixelFormat(dc, format == 1 ? 2 : 1, &request));
    }

    os::SetLastError(0);
    EXPECT_EQ(os::ChoosePixelFormat(dc, nullptr), 0);
    EXPECT_EQ(os::GetLastError(), static_cast<os::DWORD>(ERROR_INVALID_PARAMETER));
    // One past the last valid index.
    EXPECT_EQ(os::DescribePixelFormat(dc, count + 1, sizeof described, &described), 0);
}

// A context for the main plane, made current on the window, clears the
// back buffer to a colour that reads back exactly.
TEST(RenderingContext, DrawsIntoTheWindow) {
    NativeWindow window(64, 48);
    os::HDC dc = os::GetDC(window.Handle());
    const os::PIXELFORMATDESCRIPTOR request = Request(PFD_DRAW_TO_WINDOW);
    // The format must be set before a context can be made for this window. Plane 0 in the next
    // call is the main plane.
    ASSERT_TRUE(os::SetPixelFormat(dc, os::ChoosePixelFormat(dc, &request), &request));
    os::HGLRC context = os::wglCreateLayerContext(dc, 0);
    ASSERT_NE(context, nullptr) << os::SysErrorMessage(os::GetLastError());
    ASSERT_TRUE(os::wglMakeCurrent(dc, context));

    glViewport(0, 0, 64, 48);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // A clear obeys the scissor box, so the second one turns only the lower left 8 by 8 pixels
    // green and leaves the rest magenta.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 8, 8);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glFinish();
    // Pixel (2, 2) lies inside the scissored square and (32, 24) outside it. Both are read before
    // the swap, after which the back buffer's contents are undefined.
    std::array<unsigned char, 4> corner{}, middle{};
    glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    glReadPixels(32, 24, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, middle.data());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Components of 0.0 and 1.0 become exactly 0 and 255, so no tolerance is needed.
    EXPECT_EQ(corner, (std::array<unsigned char, 4>{0, 255, 0, 255}));
    EXPECT_EQ(middle, (std::array<unsigned char, 4>{255, 0, 255, 255}));

    EXPECT_TRUE(os::SwapBuffers(dc));
    EXPECT_TRUE(os::wglMakeCurrent(nullptr, nullptr));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    wglDeleteContext(reinterpret_cast<HGLRC>(context));
}

TEST(RenderingContext, FailuresAreReported) {
    NativeWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    // No pixel format set yet.
    EXPECT_EQ(os::wglCreateLayerContext(dc, 0), nullptr);
    const os::PIXELFORMATDESCRIPTOR request = Request(PFD_DRAW_TO_WINDOW);
    // With a format set, the next failure can only come from the plane asked for, not from the
    // missing format.
    ASSERT_TRUE(os::SetPixelFormat(dc, os::ChoosePixelFormat(dc, &request), &request));
    // The formats have no overlay plane.
    EXPECT_EQ(os::wglCreateLayerContext(dc, 1), nullptr);
    EXPECT_FALSE(os::wglMakeCurrent(dc, reinterpret_cast<os::HGLRC>(0x1234)));
}

}  // namespace
