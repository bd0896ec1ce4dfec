// SPDX-License-Identifier: MIT
// The OpenGL binding on Windows: opengl32.dll and glu32.dll loaded at run
// time, what they do not export looked up with wglGetProcAddress, and a
// context made through the binding that draws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "NativeWindow.h"
#include "OpenGL.h"
#include "ProgramFolder.h"

namespace {

using Table = std::vector<std::pair<const char*, void*>>;

#define DUNREL_GL_ENTRY(ret, name, params, args) table.emplace_back(#name, reinterpret_cast<void*>(gl::name));
Table GL11() {
    Table table;
#include "GL11EntryPoints.inc"
    return table;
}
Table GL12() {
    Table table;
#include "GL12EntryPoints.inc"
    return table;
}
Table GLU() {
    Table table;
#include "GLUEntryPoints.inc"
    return table;
}
#undef DUNREL_GL_ENTRY

class Binding : public testing::Test {
protected:
    void TearDown() override { OpenGL::UnloadGL(); }
};

TEST_F(Binding, TheSystemDllsExportOpenGL11AndGLU) {
    EXPECT_STREQ(OpenGL::DefaultGLName, "opengl32.dll");
    EXPECT_STREQ(OpenGL::DefaultGLUName, "glu32.dll");
    ASSERT_TRUE(OpenGL::EnsureGLLoaded());
    for (auto& [name, entry] : GL11()) EXPECT_NE(entry, nullptr) << name;
    for (auto& [name, entry] : GLU()) EXPECT_NE(entry, nullptr) << name;
    EXPECT_EQ(
        reinterpret_cast<void*>(gl::glXGetProcAddress),
        reinterpret_cast<void*>(::GetProcAddress(GetModuleHandleA("opengl32.dll"), "wglGetProcAddress")));
    // OpenGL 1.2 is not exported, and without a current context there is
    // nothing to look it up in.
    for (auto& [name, entry] : GL12()) EXPECT_EQ(entry, nullptr) << name;
}

TEST_F(Binding, AMissingGluReleasesBothWithTheLoadError) {
    EXPECT_FALSE(OpenGL::LoadGLLibraries("opengl32.dll", "dunrel-no-such-glu.dll"));
    EXPECT_EQ(OpenGL::GLHandle, nullptr);
    EXPECT_EQ(OpenGL::GLUHandle, nullptr);
    EXPECT_EQ(gl::glClear, nullptr);
    EXPECT_EQ(os::GetLastError(), static_cast<os::DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(Binding, ADllWithPartOfOpenGL11LeavesTheRestNull) {
    ASSERT_TRUE(OpenGL::LoadGLLibraries(BesideTheProgram(DUNREL_FAKE_GL).c_str(), OpenGL::DefaultGLUName));
    EXPECT_NE(gl::glClear, nullptr);
    EXPECT_NE(gl::glBegin, nullptr);
    EXPECT_EQ(gl::glAccum, nullptr);
    EXPECT_EQ(gl::glXGetProcAddress, nullptr);
    for (auto& [name, entry] : GL12()) EXPECT_EQ(entry, nullptr) << name;
    EXPECT_NE(gl::gluSphere, nullptr);
}

// CreateGLContext's steps on a real window, then drawing through the table;
// with the context current, resolving again finds OpenGL 1.2.
TEST_F(Binding, AContextMadeThroughTheBindingDraws) {
    NativeWindow window(64, 48);
    os::HDC dc = os::GetDC(window.Handle());
    os::HGLRC context = nullptr;
    try {
        context = OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 32, 0, 0, 0, 0);
    } catch (const os::EOSError& e) {
        FAIL() << e.what();
    }
    ASSERT_TRUE(os::wglMakeCurrent(dc, context));

    gl::glViewport(0, 0, 64, 48);
    gl::glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    gl::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::glMatrixMode(GL_PROJECTION);
    gl::glLoadIdentity();
    gl::gluOrtho2D(-1, 1, -1, 1);
    gl::glColor3f(1.0f, 1.0f, 0.0f);
    GLUquadric* disk = gl::gluNewQuadric();
    gl::gluDisk(disk, 0.0, 0.5, 32, 1);
    gl::gluDeleteQuadric(disk);
    gl::glFinish();
    std::array<unsigned char, 4> centre{}, edge{};
    gl::glReadPixels(32, 24, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre.data());
    gl::glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, edge.data());
    EXPECT_EQ(centre, (std::array<unsigned char, 4>{255, 255, 0, 255}));
    EXPECT_EQ(edge, (std::array<unsigned char, 4>{0, 0, 255, 255}));
    EXPECT_TRUE(os::SwapBuffers(dc));

    OpenGL::ResolveGLEntryPoints();
    EXPECT_NE(gl::glDrawRangeElements, nullptr);
    EXPECT_NE(gl::glTexImage3D, nullptr);

    os::wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(reinterpret_cast<HGLRC>(context));
}

// Run with glu32.dll disabled in Wine (a ctest entry of its own): creating
// a context fails on the load, reports the system's code, and leaves the
// table empty.
TEST(GluDisabled, ContextCreationRaisesTheLoadError) {
    NativeWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    try {
        OpenGL::CreateGLContext(dc, OpenGL::DoubleBuffered, 32, 0, 0, 0, 0);
        ADD_FAILURE() << "no exception";
    } catch (const os::EOSError& e) {
        EXPECT_EQ(e.ErrorCode, static_cast<os::DWORD>(ERROR_MOD_NOT_FOUND));
        EXPECT_THAT(e.what(), testing::StartsWith("System Error.  Code: 126.\n"));
    }
    EXPECT_EQ(OpenGL::GLHandle, nullptr);
    EXPECT_EQ(OpenGL::GLUHandle, nullptr);
    EXPECT_EQ(gl::glClear, nullptr);
}

}  // namespace
