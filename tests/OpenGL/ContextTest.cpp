// Rendering contexts made through the entry-point table on the test's real
// X server, with Mesa's OpenGL.
#include <gtest/gtest.h>

#include <FL/Fl_Window.H>

#include <cstring>
#include <vector>

#include "OpenGL/OpenGL.h"
#include "support/TestWindow.h"

namespace {

TEST(CreateGLContext, ForTheProgramsRequestOnAWindow) {
    TestWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(os::GetObjectType(dc), os::OBJ_DC);

    os::HGLRC context = OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 32, 0, 0, 0, 0);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(OpenGL::GLHandle, nullptr);
    ASSERT_NE(OpenGL::GLUHandle, nullptr);

    os::PIXELFORMATDESCRIPTOR request =
        OpenGL::DescribeRequest(OpenGL::DoubleBuffered, 32, 0, 0, 0, 0);
    EXPECT_EQ(request.dwFlags | os::PFD_DRAW_TO_WINDOW, 0x25u);
    const int format = os::ChoosePixelFormat(dc, &request);
    os::PIXELFORMATDESCRIPTOR got{};
    ASSERT_GT(os::DescribePixelFormat(dc, format, sizeof got, &got), 0);
    EXPECT_EQ(got.dwFlags & 0x25u, 0x25u);
    EXPECT_EQ(got.iPixelType, os::PFD_TYPE_RGBA);
    // This Mesa offers a 32-bit depth buffer, and the match is the closest.
    EXPECT_EQ(got.cDepthBits, 32);

    ASSERT_TRUE(os::wglMakeCurrent(dc, context));
    ASSERT_NE(gl::glGetString, nullptr);
    const char* vendor = reinterpret_cast<const char*>(gl::glGetString(GL_VENDOR));
    ASSERT_NE(vendor, nullptr);
    EXPECT_GT(std::strlen(vendor), 0u);

    const int w = window.Window()->w(), h = window.Window()->h();
    gl::glViewport(0, 0, w, h);
    gl::glClearColor(1, 1, 1, 1);
    gl::glClear(GL_COLOR_BUFFER_BIT);
    gl::glClearColor(0, 0, 0, 1);
    gl::glClear(GL_COLOR_BUFFER_BIT);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4, 0x55);
    gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        ASSERT_EQ(pixels[i] | pixels[i + 1] | pixels[i + 2], 0) << "pixel " << i / 4;
    EXPECT_TRUE(os::SwapBuffers(dc));
    EXPECT_TRUE(os::wglMakeCurrent(nullptr, nullptr));
}

}  // namespace
