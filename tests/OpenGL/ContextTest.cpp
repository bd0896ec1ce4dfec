// SPDX-License-Identifier: MIT
// Rendering contexts made through the entry-point table on the test's real
// X server, with Mesa's OpenGL.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <FL/Fl_Window.H>

#include <cstring>
#include <vector>

#include "OpenGL.h"
#include "OsErrorMatchers.h"
#include "PixelFormats.h"
#include "TestWindow.h"

namespace {

// Goes the whole way on a shown window: device context, rendering context, the format behind it,
// then drawing, reading back and swapping. The gl functions are used only once the context is
// current.
TEST(CreateGLContext, ForTheProgramsRequestOnAWindow) {
    TestWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(os::GetObjectType(dc), os::ObjDc);

    os::HGLRC context = OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 32, 0, 0, 0, 0);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(OpenGL::GLHandle, nullptr);
    ASSERT_NE(OpenGL::GLUHandle, nullptr);

    os::PIXELFORMATDESCRIPTOR request = OpenGL::DescribeRequest(OpenGL::DoubleBuffered, 32, 0, 0, 0, 0);
    // 0x25 is OpenGL support (0x20), drawing to a window (0x04) and double buffering (0x01). The
    // request itself names no drawing target, so the window bit is added before comparing.
    EXPECT_EQ(request.dwFlags | os::PfdDrawToWindow, 0x25u);
    const int format = os::ChoosePixelFormat(dc, &request);
    os::PIXELFORMATDESCRIPTOR got{};
    ASSERT_GT(os::DescribePixelFormat(dc, format, sizeof got, &got), 0);
    EXPECT_EQ(got.dwFlags & 0x25u, 0x25u);
    EXPECT_EQ(got.iPixelType, os::PfdTypeRgba);
    // A display need not offer 32 depth bits, so the expected value is the nearest depth it does
    // offer.
    EXPECT_EQ(got.cDepthBits, NearestOfferedDepth(dc, got, 32));

    ASSERT_TRUE(os::wglMakeCurrent(dc, context));
    ASSERT_NE(gl::glGetString, nullptr);
    const char* vendor = reinterpret_cast<const char*>(gl::glGetString(GL_VENDOR));
    ASSERT_NE(vendor, nullptr);
    EXPECT_GT(std::strlen(vendor), 0u);

    const int w = window.Window()->w(), h = window.Window()->h();
    gl::glViewport(0, 0, w, h);
    // White first, then black: black pixels below can then only come from the second clear, not
    // from a buffer that happened to start out black.
    gl::glClearColor(1, 1, 1, 1);
    gl::glClear(GL_COLOR_BUFFER_BIT);
    gl::glClearColor(0, 0, 0, 1);
    gl::glClear(GL_COLOR_BUFFER_BIT);
    // Filled with 0x55 so that a read which writes nothing fails the check for black.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4, 0x55);
    gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Steps over RGBA pixels four bytes at a time. Alpha is left out, because a format without
    // alpha bits reads back as opaque.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        ASSERT_EQ(pixels[i] | pixels[i + 1] | pixels[i + 2], 0) << "pixel " << i / 4;
    EXPECT_TRUE(os::SwapBuffers(dc));
    EXPECT_TRUE(os::wglMakeCurrent(nullptr, nullptr));
}

TEST(CreateGLContext, OnAPixmapDrawsToBitmap) {
    os::HDC dc = os::CreateMemoryDC(16, 8, 24);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(os::GetObjectType(dc), os::ObjMemDc);
    os::HGLRC context = OpenGL::CreateGLContext(dc, 0, 24, 0, 0, 0, 0);
    ASSERT_NE(context, nullptr);

    os::PIXELFORMATDESCRIPTOR request = OpenGL::DescribeRequest(0, 24, 0, 0, 0, 0);
    // The described request has no target flag, so a pixmap's has to be added before a format is
    // chosen for it.
    request.dwFlags |= os::PfdDrawToBitmap;
    os::PIXELFORMATDESCRIPTOR got{};
    os::DescribePixelFormat(dc, os::ChoosePixelFormat(dc, &request), sizeof got, &got);
    EXPECT_TRUE(got.dwFlags & os::PfdDrawToBitmap);
    EXPECT_EQ(os::GetCurrentPalette(dc), nullptr);  // true colour: no palette

    ASSERT_TRUE(os::wglMakeCurrent(dc, context));
    gl::glClearColor(1, 0, 0, 1);
    gl::glClear(GL_COLOR_BUFFER_BIT);
    // Options 0 ask for a single buffer, so the clear is completed with glFinish and no swap
    // follows.
    gl::glFinish();
    unsigned char pixel[4] = {};
    gl::glReadPixels(3, 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
    os::wglMakeCurrent(nullptr, nullptr);
}

TEST(CreateGLContext, InvalidHandleRaisesBeforeLoading) {
    // Earlier tests may have left the libraries loaded. Starting unloaded, handles that are still
    // null after the throw show that the device context is checked before anything is loaded.
    OpenGL::UnloadGL();
    // A valid address that was never a device context: a check for null alone would let it
    // through.
    int notADeviceContext = 0;
    for (os::HDC dc : {static_cast<os::HDC>(nullptr), reinterpret_cast<os::HDC>(&notADeviceContext)}) {
        EXPECT_THAT([dc] { OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 32, 0, 0, 0, 0); },
                    ThrowsOSError(os::ErrorInvalidDc));
        EXPECT_EQ(OpenGL::GLHandle, nullptr);
        EXPECT_EQ(OpenGL::GLUHandle, nullptr);
    }
}

TEST(CreateGLContext, LayerPlanes) {
    struct Case {
        int layer;
        std::int8_t type;
    } cases[] = {{0, os::PfdMainPlane}, {2, os::PfdOverlayPlane}, {-1, os::PfdUnderlayPlane}};
    // The sign of the layer picks the plane: 0 is the main one, 2 an overlay, -1 an underlay.
    for (const Case& c : cases)
        EXPECT_EQ(OpenGL::DescribeRequest(0, 32, 0, 0, 0, c.layer).iLayerType, c.type) << c.layer;

    // An overlay context where the display has overlay formats, else no format.
    TestWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    // Kept as a callable so that the same request can be either run for its result or handed to
    // the matcher that expects it to throw.
    const auto overlay = [dc] { return OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 32, 0, 0, 0, 2); };
    if (OffersLayer(dc, os::PfdOverlayPlane)) {
        EXPECT_NE(overlay(), nullptr);
    } else {
        EXPECT_THAT(overlay, ThrowsOSError(os::ErrorNoPixelFormat));
    }
}

TEST(CreateGLContext, RequestFlags) {
    struct Case {
        OpenGL::ContextOptions options;
        os::DWORD flags;
    } cases[] = {
        {0, os::PfdSupportOpenGL},
        {OpenGL::DoubleBuffered, os::PfdSupportOpenGL | os::PfdDoubleBuffer},
        {OpenGL::GdiCompatible, os::PfdSupportOpenGL | os::PfdSupportGdi},
        {OpenGL::Stereo | OpenGL::DoubleBuffered, os::PfdSupportOpenGL | os::PfdStereo | os::PfdDoubleBuffer},
    };
    for (const Case& c : cases) {
        os::PIXELFORMATDESCRIPTOR pfd = OpenGL::DescribeRequest(c.options, 32, 8, 16, 1, 0);
        // Compared whole, not masked, so a drawing target slipping into the request would fail
        // here.
        EXPECT_EQ(pfd.dwFlags, c.flags);
        EXPECT_EQ(pfd.nSize, 40);
        EXPECT_EQ(pfd.nVersion, 1);
        EXPECT_EQ(pfd.cColorBits, 32);
        EXPECT_EQ(pfd.cDepthBits, 32);
        // Stencil, accumulation and auxiliary counts are 8, 16 and 1, all different, so arguments
        // stored in each other's fields would show.
        EXPECT_EQ(pfd.cStencilBits, 8);
        EXPECT_EQ(pfd.cAccumBits, 16);
        EXPECT_EQ(pfd.cAuxBuffers, 1);
        // The OR is 0 only if all four fields are: the request gives total bits and leaves the
        // single channels open.
        EXPECT_EQ(pfd.cRedBits | pfd.cAlphaBits | pfd.cAccumRedBits | pfd.dwLayerMask, 0);
    }
}

}  // namespace
