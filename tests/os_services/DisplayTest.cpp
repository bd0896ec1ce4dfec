// SPDX-License-Identifier: MIT
// The display, windows, device contexts and pixel formats on the test's
// real X server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstdlib>
#include <string>

#include "ChildProcess.h"
#include "OpenGL.h"
#include "OsErrorMatchers.h"
#include "PixelFormats.h"
#include "Renderer_Class.h"
#include "TestWindow.h"

using testing::HasSubstr;

namespace {

// Checks the OS layer against a real X server: how a missing display is reported, how windows and
// device contexts behave, and how pixel formats are chosen and set. Cases that need another
// DISPLAY or server, or that end the process, run again in a child, where the same test body takes
// its other branch and the parent judges the exit code and output. The remaining tests work in
// this process and follow one path: open a TestWindow, get its device context, choose a format,
// set it, then create a context.
void ExpectNoDisplay(const char* named) {
    EXPECT_THAT(
        [] { os::PrepareWindowVisual(OpenGL::DescribeRequest(OpenGL::DoubleBuffered, 32, 0, 0, 0, 0)); },
        ThrowsOSError(os::ErrorNoDisplay, HasSubstr(named)));
}

TEST(PrepareWindowVisual, NoDisplaySetIsReported) {
    // The body runs only in the child, whose environment carries this DISPLAY from the start; the
    // parent's own display is untouched.
    if (RunsInChild("DISPLAY=")) ExpectNoDisplay("DISPLAY is not set");
}

// Far above the numbers scripts/with-xvfb.sh (100-999) and Xvfb's
// -displayfd (the lowest free) give the test servers.
TEST(PrepareWindowVisual, UnreachableDisplayIsReportedByName) {
    if (RunsInChild("DISPLAY=:4999")) ExpectNoDisplay("\":4999\"");
}

// The server answers, but the screen DISPLAY names is not one of its own.
TEST(PrepareWindowVisual, AScreenTheServerLacksIsReportedAsTheScreen) {
    const std::string display = std::getenv("DISPLAY");
    // The search for the dot starts at the last colon, so dots in a host name are not taken for
    // the screen separator: \":99.x\" gives \"x\". Only the child uses this value, and its DISPLAY
    // has a screen part.
    const std::string screen = display.substr(display.find('.', display.rfind(':')) + 1);
    if (InChild()) {
        ExpectNoDisplay(("the X server answers there, but it has no screen " + screen + ".").c_str());
        return;
    }
    // With no dot after the colon, find gives npos and substr keeps the whole name, so a DISPLAY
    // without a screen works too.
    const std::string bare = display.substr(0, display.find('.', display.rfind(':')));
    // A negative number, a number past the last screen and a word that is no number. The \"1\"
    // relies on the test server having screen 0 alone.
    for (const char* lacking : {"-1", "1", "x"}) {
        const ChildResult child = RunTestInChild("DISPLAY=" + bare + "." + lacking);
        EXPECT_EQ(child.exitCode, 0) << lacking << ": " << child.output;
    }
}

// Without GLX the window still opens; only the context creation fails.
TEST(PrepareWindowVisual, NoGLXLeavesTheWindowToOpen) {
    if (!RunsInChild(OnOwnXServer("-a -extension -a GLX"))) return;
    TestWindow window;
    EXPECT_TRUE(window.Window()->shown());
    os::HDC dc = os::GetDC(window.Handle());
    ASSERT_NE(dc, nullptr);
    EXPECT_THAT([dc] { OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 32, 0, 0, 0, 0); },
                ThrowsOSError(os::ErrorNoGlx));
}

// Preparing again, as test programs and a second request do, leaves the
// windows made afterwards fit for the program's context.
TEST(PrepareWindowVisual, AgainKeepsWindowsFitForTheContext) {
    const os::PIXELFORMATDESCRIPTOR request = CGLR::PixelFormatRequest();
    os::PrepareWindowVisual(request);
    os::PrepareWindowVisual(request);
    TestWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    // An X window's visual is fixed when it is created, so a format that did not match it would be
    // refused by SetPixelFormat below.
    const int format = os::ChoosePixelFormat(dc, &request);
    ASSERT_GT(format, 0);
    EXPECT_TRUE(os::SetPixelFormat(dc, format, &request));
    EXPECT_NE(os::wglCreateLayerContext(dc, 0), nullptr);
}

// The server dropping the connection ends the program, it does not hang.
TEST(Display, LosingTheServerEndsTheProgram) {
    if (!InChild()) {
        const ChildResult child = RunTestInChild("");
        EXPECT_EQ(child.exitCode, 1) << child.output;
        EXPECT_THAT(child.output, HasSubstr("the connection to the X server was lost"));
        return;
    }
    TestWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    os::HGLRC context = OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 32, 0, 0, 0, 0);
    os::wglMakeCurrent(dc, context);
    // xkill makes the server close the connection of the client that owns the window, here this
    // child, while the server itself keeps running for the other tests.
    const std::string kill = "xkill -id " + std::to_string(window.Handle()) + " >/dev/null";
    ASSERT_EQ(std::system(kill.c_str()), 0);
    // The loop has no exit of its own: the child leaves it only when the lost connection ends the
    // process. Drawing, swapping and event handling all take turns at meeting the loss.
    for (;;) {
        gl::glClear(GL_COLOR_BUFFER_BIT);
        os::SwapBuffers(dc);
        Fl::wait(0.01);
    }
}

// Releasing the libraries with a context still current, then leaving
// through exit(), as the program does when it ends.
TEST(Display, ExitAfterUnloadingWithACurrentContext) {
    if (!InChild()) {
        const ChildResult child = RunTestInChild("");
        // gtest itself ends with 0 or 1, so 7 shows that the child reached its own exit call and
        // that nothing crashed during the exit handlers.
        EXPECT_EQ(child.exitCode, 7) << child.output;
        return;
    }
    TestWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    os::HGLRC context = OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 32, 0, 0, 0, 0);
    os::wglMakeCurrent(dc, context);
    gl::glClear(GL_COLOR_BUFFER_BIT);
    os::SwapBuffers(dc);
    OpenGL::UnloadGL();
    // std::exit does not unwind the stack, so the TestWindow is not destroyed; static destructors
    // and exit handlers run with the GL libraries already released.
    std::exit(7);
}

TEST(ShowWindow, MaximisedCoversTheScreenAtOnce) {
    TestWindow window;
    int x, y, w, h;
    Fl::screen_xywh(x, y, w, h, 0);
    // No events are processed between this call and the checks, so the new geometry must be in
    // place when ShowWindow returns.
    ASSERT_TRUE(os::ShowWindow(window.Handle(), os::SwShowMaximized));
    EXPECT_EQ(window.Window()->x(), x);
    EXPECT_EQ(window.Window()->y(), y);
    EXPECT_EQ(window.Window()->w(), w);
    EXPECT_EQ(window.Window()->h(), h);
    EXPECT_FALSE(window.Window()->border());
    EXPECT_TRUE(window.Window()->shown());
    // An id that belongs to no window must fail and set the last error, not raise an X error that
    // ends the program.
    EXPECT_FALSE(os::ShowWindow(0x7fffff, os::SwShowMaximized));
    EXPECT_EQ(os::GetLastError(), os::ErrorInvalidWindow);
}

TEST(DeviceContext, ObjectTypes) {
    TestWindow window;
    // Its address is a valid pointer that is not a device context, so GetObjectType has to tell
    // real handles from other non-null pointers.
    int notOne = 0;
    struct Case {
        const char* what;
        os::HDC dc;
        os::DWORD type;
    } cases[] = {
        {"window", os::GetDC(window.Handle()), os::ObjDc},
        {"pixmap", os::CreateMemoryDC(8, 8, 24), os::ObjMemDc},
        {"null", nullptr, 0},
        {"stray pointer", reinterpret_cast<os::HDC>(&notOne), 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the rows with a valid handle also prove that success
        // leaves the error at 0.
        os::SetLastError(0);
        EXPECT_EQ(os::GetObjectType(c.dc), c.type) << c.what;
        EXPECT_EQ(os::GetLastError(), c.type ? 0 : os::ErrorInvalidDc) << c.what;
    }
    EXPECT_EQ(os::GetDC(0x7fffff), nullptr);
    EXPECT_EQ(os::GetLastError(), os::ErrorInvalidWindow);
    EXPECT_EQ(os::CreateMemoryDC(0, 8, 24), nullptr);
}

// Double buffering is the default; passing 0 as flags asks for a single-buffered format. The depth
// is held in 8 bits, so depthBits must lie between 0 and 255.
os::PIXELFORMATDESCRIPTOR Request(int depthBits, os::DWORD flags = os::PfdDoubleBuffer) {
    os::PIXELFORMATDESCRIPTOR pfd = OpenGL::DescribeRequest(0, 32, 0, 0, 0, 0);
    pfd.dwFlags |= os::PfdDrawToWindow | flags;
    pfd.cDepthBits = static_cast<std::uint8_t>(depthBits);
    return pfd;
}

// The depth buffer nearest to the request among the display's own formats,
// not at least the request: many drivers offer only 24 bits.
TEST(ChoosePixelFormat, IsTheClosestMatch) {
    TestWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    // Common depths, values between them, and 33 and 255, which lie beyond the usual sizes; 255 is
    // the largest the field can hold.
    for (int asked : {0, 16, 18, 20, 24, 32, 33, 255}) {
        SCOPED_TRACE("asked " + std::to_string(asked));
        os::PIXELFORMATDESCRIPTOR request = Request(asked);
        const int format = os::ChoosePixelFormat(dc, &request);
        ASSERT_GT(format, 0);
        os::PIXELFORMATDESCRIPTOR got{};
        ASSERT_GT(os::DescribePixelFormat(dc, format, sizeof got, &got), 0);
        EXPECT_EQ(got.cDepthBits, NearestOfferedDepth(dc, got, asked));
        EXPECT_TRUE(got.dwFlags & os::PfdDoubleBuffer);
        EXPECT_FALSE(got.dwFlags & os::PfdNeedPalette);
        EXPECT_EQ(got.cAccumBits, 0);
        EXPECT_EQ(got.iLayerType, os::PfdMainPlane);
        EXPECT_EQ(got.iPixelType, os::PfdTypeRgba);
    }
    // Leaving the flag out is a request for single buffering, not a sign that either kind will do.
    os::PIXELFORMATDESCRIPTOR single = Request(24, 0);
    os::PIXELFORMATDESCRIPTOR got{};
    os::DescribePixelFormat(dc, os::ChoosePixelFormat(dc, &single), sizeof got, &got);
    EXPECT_FALSE(got.dwFlags & os::PfdDoubleBuffer);
}

TEST(SetPixelFormat, OnlyWhatTheDrawableCanTake) {
    TestWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    os::PIXELFORMATDESCRIPTOR program = Request(32);
    const int fits = os::ChoosePixelFormat(dc, &program);
    // No depth and a single buffer, to get a format whose visual is not the one the window was
    // created with.
    os::PIXELFORMATDESCRIPTOR other = Request(0, 0);
    const int visualDiffers = os::ChoosePixelFormat(dc, &other);
    // With no descriptor to fill, the return value still gives the highest format number. Formats
    // count from 1, so 0, -1 and count + 1 below are the values just outside the range and a
    // negative one.
    const int count = os::DescribePixelFormat(dc, 1, 0, nullptr);
    ASSERT_GT(count, 0);

    for (int bad : {0, -1, count + 1}) {
        EXPECT_FALSE(os::SetPixelFormat(dc, bad, &program)) << bad;
        EXPECT_EQ(os::GetLastError(), os::ErrorInvalidPixelFormat) << bad;
    }
    // The number is valid but does not suit this window, hence a different error from the one for
    // numbers out of range.
    EXPECT_FALSE(os::SetPixelFormat(dc, visualDiffers, &other));
    EXPECT_EQ(os::GetLastError(), os::ErrorPixelFormatNotSettable);
    EXPECT_TRUE(os::SetPixelFormat(dc, fits, &program));
    // Setting the format already in place succeeds again.
    EXPECT_TRUE(os::SetPixelFormat(dc, fits, &program));
    EXPECT_NE(os::wglCreateLayerContext(dc, 0), nullptr);
    // Layer 1 needs an overlay plane, so the refusal is expected only where the display offers
    // none.
    if (!OffersLayer(dc, os::PfdOverlayPlane)) {
        EXPECT_EQ(os::wglCreateLayerContext(dc, 1), nullptr);
    }
}

}  // namespace
